"""deskclient as a script host uses it: create by ProgID, call late-bound, read what the views show."""
import datetime
import os
import pathlib
import subprocess
import sys

import pytest

import deskclient

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python" / "browse.py"


@pytest.fixture
def node(tree):
    return deskclient.tree_model(tree).Nodes.Add(deskclient.Missing, deskclient.Missing, "k", "text")


@pytest.mark.parametrize(
    "value, expected",
    [
        (None, None),
        (True, True),
        (False, False),
        (7, 7),
        (-2**31, -2**31),
        (2**40, float(2**40)),  # beyond a Long: a Double
        (1.5, 1.5),
        ("text", "text"),
        ("", ""),
        (datetime.datetime(2024, 5, 6, 7, 8, 9), datetime.datetime(2024, 5, 6, 7, 8, 9)),
        (deskclient.Null, deskclient.Null),
        (deskclient.Missing, deskclient.Missing),
    ],
)
def test_a_value_keeps_its_python_type_through_a_variant(node, value, expected):
    node.Tag = value
    result = node.Tag
    assert type(result) is type(expected)
    assert result == expected


def test_an_object_comes_back_as_the_same_object(tree, node):
    node.Tag = tree
    assert node.Tag == tree
    assert node.Tag.faces() == ["IQVTreeview", "IWidget"]


def test_members_of_a_face_asked_for_by_name(tree, site):
    as_widget = tree.face("IWidget")
    as_widget.Add(site.root)
    tree.face("IQVTreeview").Expand(site.root)
    top = deskclient.tree_model(tree).Nodes.Item(1)
    assert top.Text == "Quorvane Sample Server"
    assert top.Children == 4
    as_widget.Clear()
    assert deskclient.tree_model(tree).Nodes.Count == 0
    assert tree.face("IQVTreeview").Widget == tree


def test_by_reference_arguments_come_back_in_a_tuple(tree):
    as_widget = tree.face("IWidget")
    as_widget.SetWidgetSizeUsingRegistry(150, 3000, 300, 4500)
    refs = [deskclient.ByRef(0) for _ in range(4)]
    assert as_widget.GetWidgetSizeFromWidget(*refs) == (None, 150, 3000, 300, 4500)
    assert [ref.value for ref in refs] == [150, 3000, 300, 4500]


def test_a_collection_iterates_over_its_items(listview, site):
    listview.face("IWidget").PopulateItems(site.root)
    names = sorted(item.Text for item in deskclient.list_model(listview).ListItems)
    assert names == ["Channels", "Folders", "Resources", "Templates"]


def _nodes(tree):
    nodes = deskclient.tree_model(tree).Nodes
    nodes.Add(deskclient.Missing, deskclient.Missing, "a", "A")
    return nodes


@pytest.mark.parametrize(
    "call, number, source, detail",
    [
        (lambda tree: deskclient.create("Nowhere.Thing"), 429, "Registry", "registry file"),
        (lambda tree: tree.Clear(), 438, "", "Clear"),
        (lambda tree: tree.face("INothing"), 13, "Faces", "no interface 'INothing'"),
        (lambda tree: tree.face("IQVListview"), 13, "Faces", "does not answer 'IQVListview'"),
        (lambda tree: tree.face("IWidget").Clear(1), 450, "", ""),
        (lambda tree: setattr(_nodes(tree).Item("a"), "Expanded", "maybe"), 13, "", ""),
        (lambda tree: _nodes(tree).Item("missing"), 35601, "", ""),
        (lambda tree: _nodes(tree).Add(deskclient.Missing, deskclient.Missing, "a", "again"), 35602, "", ""),
    ],
)
def test_errors_arrive_with_number_source_and_description(tree, call, number, source, detail):
    with pytest.raises(deskclient.Error) as raised:
        call(tree)
    assert raised.value.number == number
    if source:
        assert raised.value.source == source
    assert detail in raised.value.description
    assert str(raised.value) == raised.value.description


def test_a_python_value_no_variant_holds_is_a_type_error(node):
    with pytest.raises(TypeError):
        node.Tag = [1, 2]


def test_the_sample_script_prints_what_tree_and_list_show():
    shown = subprocess.run([sys.executable, str(EXAMPLE)], check=True, capture_output=True, text=True,
                           env=os.environ).stdout
    assert shown.splitlines()[:6] == [
        "tree: Quorvane Sample Server",
        "  Channels",
        "  Folders",
        "  Resources",
        "  Templates",
        "list of Quorvane Sample Server:",
    ]


def test_wiring_a_class_that_is_no_tree_or_list_widget_is_refused(site):
    with pytest.raises(deskclient.Error) as raised:
        site.wire("Panelkit.ctlItemSelect")
    assert (raised.value.number, raised.value.source) == (13, "hostkit")
    assert "'Panelkit.ctlItemSelect' is no tree or list widget" in raised.value.description
