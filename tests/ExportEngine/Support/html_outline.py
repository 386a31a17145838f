#!/usr/bin/python3
"""Parses an HTML document (or fragment) with html5lib, as a browser would,
and prints every element as JSON: tag, attributes, full text content, and the
text of its direct children only. Used by the export tests to look at pages
through a real HTML parser."""
import json
import sys

import html5lib

def main():
    data = open(sys.argv[1], 'rb').read()
    fragment = len(sys.argv) > 2 and sys.argv[2] == '--fragment'
    if fragment:
        root = html5lib.parseFragment(data.decode('utf-8'), treebuilder='etree', namespaceHTMLElements=False)
    else:
        root = html5lib.parse(data, treebuilder='etree', namespaceHTMLElements=False)
    elements = []
    for el in root.iter():
        if not isinstance(el.tag, str):
            continue
        own = (el.text or '') + ''.join(child.tail or '' for child in el)
        elements.append({'tag': el.tag, 'attrs': dict(el.attrib), 'text': ''.join(el.itertext()), 'own': own})
    json.dump({'elements': elements}, sys.stdout, ensure_ascii=False)

main()
