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


@pytest.fixture
def tree(site):
    widget = site.wire("Panelkit.QVTreeview")
    yield widget
    widget.face("IWidget").UnInit()


@pytest.fixture
def listview(site):
    widget = site.wire("Panelkit.QVListview")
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
