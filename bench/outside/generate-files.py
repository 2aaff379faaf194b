#!/usr/bin/env python3
"""Writes large input files for timing deskhost on them (never commit what it writes).

  generate-files.py site NODES FILE [--per-channel K] [--pad BYTES]
      The sample site with NODES more nodes under its root channel: channels of K postings
      (default 99), each node with a workflow state, a time and properties as real sites have;
      --pad adds a description property of that many bytes to each node (the issue's 100 MB
      site of 391,601 nodes is about --pad 43). With --per-channel NODES - 1 the nodes form one
      channel of NODES - 1 postings: a container to open.
  generate-files.py package ENTRIES FILE [--pad BYTES]
      A package of ENTRIES pages in folders of 100, 118 bytes an entry and --pad more in each
      name (the issue's 148 MB package of 1.1M entries is about --pad 16).
"""

import argparse
import json
import pathlib
import sys

SAMPLES = pathlib.Path(__file__).resolve().parents[2] / "samples"


def guid(kind, number):
    return "{%08X-4A50-11D1-9945-%012X}" % (kind, number)


def node(guid_text, name, kind, pad, extra=""):
    properties = {"Author": "Bench"}
    if pad:
        properties["_Description"] = "x" * pad
    return (json.dumps({"guid": guid_text, "name": name, "type": kind, "state": 1,
                        "lastModified": "2025-02-02T09:07:00Z", "properties": properties})[:-1] + extra)


def write_site(nodes, file, per_channel, pad):
    site = json.loads((SAMPLES / "site.json").read_text())
    root = next(n for n in site["nodes"] if n.get("wellKnown") == 3)
    with open(file, "w") as out:
        # The sample site up to the root channel's children, then the generated nodes first.
        site_text = json.dumps(site)
        marker = json.dumps(root["guid"])
        head, tail = site_text.split(marker, 1)
        children_at = tail.index('"children": [') + len('"children": [')
        out.write(head + marker + tail[:children_at])
        written, channel = 0, 0
        while written < nodes:
            postings = min(per_channel, nodes - written - 1)
            out.write(node(guid(2, channel), "Channel %d" % channel, "Channel", pad, ', "children": ['))
            for p in range(postings):
                if p:
                    out.write(",")
                out.write(node(guid(3, written + p), "Posting %d of the channel" % p, "Posting", pad, "}"))
            out.write("]},")
            written += 1 + postings
            channel += 1
        out.write(tail[children_at:])
    return written


def write_package(entries, file, pad):
    with open(file, "w") as out:
        out.write('{"pages": [')
        for f in range((entries + 99) // 100):
            if f:
                out.write(",")
            out.write('{"guid": "%s", "name": "Folder %d", "kind": "Folder", "children": [' % (guid(4, f), f))
            for e in range(1, min(100, entries - f * 100)):
                if e > 1:
                    out.write(",")
                out.write('{"guid": "%s", "name": "Landing page %d of the campaign section%s", "kind": "Page"}'
                          % (guid(5, f * 100 + e), e, "x" * pad))
            out.write("]}")
        out.write("]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["site", "package"])
    parser.add_argument("count", type=int)
    parser.add_argument("file")
    parser.add_argument("--per-channel", type=int, default=99)
    parser.add_argument("--pad", type=int, default=0)
    args = parser.parse_args()
    if args.what == "site":
        written = write_site(args.count, args.file, args.per_channel, args.pad)
        print("%s: %d generated nodes, %d bytes" % (args.file, written, pathlib.Path(args.file).stat().st_size))
    else:
        write_package(args.count, args.file, args.pad)
        print("%s: %d entries, %d bytes" % (args.file, args.count, pathlib.Path(args.file).stat().st_size))


if __name__ == "__main__":
    sys.exit(main())
