#!/usr/bin/python3
# A GTK 4 application for the recording tests, in a process of its own: a
# button, an entry and a menu button. GTK 4 gives the extents of its
# controls relative to their window, so the probe prints its X window
# ("xid <id>"), then the controls' geometry relative to that window, one
# "name x y width height" line each, then "ready". Whenever the menu button's
# menu opens it prints the menu's X window ("popup <id>"), its items'
# geometry relative to that window, then "menu".
import gi

gi.require_version("Gtk", "4.0")
gi.require_version("GdkX11", "4.0")
from gi.repository import GdkX11, Gio, GLib, Gtk  # noqa: E402,F401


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
    menu = Gio.Menu()
    for label, action in (("Copy Link", "copylink"), ("Rename", "rename"), ("Delete", "delete")):
        menu.append(label, "app." + action)
        app.add_action(Gio.SimpleAction.new(action, None))
    menu_button = Gtk.MenuButton(label="Actions", menu_model=menu, halign=Gtk.Align.CENTER)
    for widget in (button, entry, menu_button):
        box.append(widget)
    window.set_child(box)

    def items_of(widget, found):
        child = widget.get_first_child()
        while child is not None:
            if type(child).__name__ == "GtkModelButton" or child.get_css_name() == "modelbutton":
                found.append(child)
            items_of(child, found)
            child = child.get_next_sibling()
        return found

    def menu_shown():
        popover = menu_button.get_popover()
        print("popup", popover.get_surface().get_xid(), flush=True)
        for item in items_of(popover, []):
            ok, bounds = item.compute_bounds(popover)
            name = item.get_property("text").replace(" ", "").lower()
            print(name, round(bounds.origin.x), round(bounds.origin.y),
                  round(bounds.size.width), round(bounds.size.height), flush=True)
        print("menu", flush=True)
        return False

    menu_button.get_popover().connect("show", lambda *a: GLib.timeout_add(300, menu_shown))

    def ready():
        shift_x, shift_y = window.get_surface_transform()
        print("xid", window.get_surface().get_xid(), flush=True)
        for name, widget in (("button", button), ("entry", entry), ("menubutton", menu_button)):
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
