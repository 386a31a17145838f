#!/usr/bin/python3
# Lists the showing controls of one application as its accessibility tree
# reports them, for the recording tests to know where to click: one
# "role<TAB>name<TAB>x y width height" line each, screen coordinates.
#   atspi_controls.py <pid>
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore")


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    states = node.get_state_set()
    if not states.contains(Atspi.StateType.SHOWING) and depth > 1:
        return
    component = node.get_component_iface()
    if component is not None:
        r = component.get_extents(Atspi.CoordType.SCREEN)
        if r.width > 0 and r.height > 0 and r.x > -100000:
            print(f"{node.get_role_name()}\t{node.get_name()}\t{r.x} {r.y} {r.width} {r.height}")
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                walk(app)
        except Exception:  # an application that went away meanwhile
            pass


main()
