#!/usr/bin/env python3
"""Drives the tree and the list headless over a site, late-bound only, and prints what they show.

    PYTHONPATH=<prefix>/lib/python3/dist-packages python3 browse.py [site.json]

Without an argument it opens the sample site installed with the module (or the source tree's).
"""
import pathlib
import sys
import tempfile

import deskclient


def default_site():
    here = pathlib.Path(deskclient.__file__).resolve()
    for candidate in (here.parents[3] / "share" / "deskclient" / "samples",  # <prefix>/lib/python3/dist-packages
                      pathlib.Path(__file__).resolve().parents[2] / "samples"):  # the source tree
        if (candidate / "site.json").is_file():
            return candidate / "site.json"
    sys.exit("browse.py: no sample site found; name a site description")


def main():
    site_file = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default_site()
    with tempfile.TemporaryDirectory() as folder:
        site = deskclient.Site(site_file, pathlib.Path(folder) / "settings.db")
        tree = site.wire("Panelkit.QVTreeview")  # display object, provider, binder, Init
        tree.face("IWidget").Add(site.root)
        tree.face("IQVTreeview").Expand(site.root)
        top = deskclient.tree_model(tree).Nodes.Item(site.root)
        print("tree:", top.Text)
        child = top.Child
        while child is not None:
            print("  " + child.Text)
            child = child.Next

        listview = site.wire("Panelkit.QVListview")
        listview.face("IWidget").PopulateItems(site.root)
        print("list of " + top.Text + ":")
        for item in deskclient.list_model(listview).ListItems:
            print("  " + item.Text)

        for widget in (tree, listview):
            widget.face("IWidget").UnInit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
