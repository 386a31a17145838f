#!/usr/bin/python3
# A GTK 4 application for the recording tests, in a process of its own: a
# button and an entry. GTK 4 gives the extents of its controls relative to
# their window, so the probe prints its X window ("xid <id>"), then the
# controls' geometry relative to that window, one "name x y width height"
# line each, then "ready".
import gi

gi.require_version("Gtk", "4.0")
gi.require_version("GdkX11", "4.0")
from gi.repository import GdkX11, GLib, Gtk  # noqa: E402,F401


def on_activate(app):
    window = Gtk.ApplicationWindow(application=app, title="Veltrana GTK4 Probe")
    window.set_default_size(460, 320)
    box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=12)
    box.set_margin_top(40)
    box.set_margin_start(60)
    box.set_margin_end(60)
    # Narrower than the window: an element nearly as wide as the capture
    # region is no use as a highlight and is dropped.
    button = Gtk.Button(label="Press Me", halign=Gtk.Align.CENTER)
    entry = Gtk.Entry(halign=Gtk.Align.CENTER)
    box.append(button)
    box.append(entry)
    window.set_child(box)

    def ready():
        shift_x, shift_y = window.get_surface_transform()
        print("xid", window.get_surface().get_xid(), flush=True)
        for name, widget in (("button", button), ("entry", entry)):
            ok, bounds = widget.compute_bounds(window)
            print(name, round(bounds.origin.x + shift_x), round(bounds.origin.y + shift_y),
                  round(bounds.size.width), round(bounds.size.height), flush=True)
        print("ready", flush=True)
        return False

    window.connect("map", lambda *a: GLib.timeout_add(300, ready))
    window.present()


app = Gtk.Application(application_id="org.veltrana.Gtk4Probe")
app.connect("activate", on_activate)
app.run([])
