"""Fixtures of the deskclient tests: the sample site, a tree and a list wired to it, event sources."""
import ctypes
import os
import pathlib

import pytest

import deskclient

SAMPLES = pathlib.Path(os.environ["DESKCLIENT_SAMPLES"])
ctypes.CDLL(os.environ["DESKCLIENT_TEST_BELL"])  # registers "TestDoubles.Bell"


@pytest.fixture
def site(tmp_path):
    return deskclient.Site(SAMPLES / "site.json", tmp_path / "settings.db")


def wire(site, progid, face, display_member):
    """A widget set up in the order it expects: display object, provider and binder, Init."""
    widget = deskclient.create(progid)
    display = site.display()
    setattr(widget.face(face), display_member, display)
    if face == "IQVListview":
        widget.face(face).ListViewSort = display
    provider = deskclient.create("Panelkit.CPopulateQuorvaneObjects")
    provider.Init(site.session, site.server, False)
    as_widget = widget.face("IWidget")
    as_widget.Populate = provider
    as_widget.BindWidgetAction = display
    as_widget.Init(site.session, site.server, site.main_window, False)
    return widget


@pytest.fixture
def tree(site):
    widget = wire(site, "Panelkit.QVTreeview", "IQVTreeview", "TreeviewDisplay")
    yield widget
    widget.face("IWidget").UnInit()


@pytest.fixture
def listview(site):
    widget = wire(site, "Panelkit.QVListview", "IQVListview", "ListviewDisplay")
    yield widget
    widget.face("IWidget").UnInit()


@pytest.fixture
def item_select(site):
    """The item-selection control in its file-open mode, with the site's person around it."""
    control = deskclient.create("Panelkit.ctlItemSelect")
    control.Dialog.DisplayType = 0
    return control


@pytest.fixture
def bell():
    return deskclient.create("TestDoubles.Bell")
