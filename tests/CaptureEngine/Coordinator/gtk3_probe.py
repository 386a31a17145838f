#!/usr/bin/python3
# A GTK 3 application for the recording tests, in a process of its own: a menu
# bar, a button that opens a popup menu, and a notebook of text views, inside
# a bare margin of the window where no control lies. Its window's class is
# "veltrana-gtk-probe", its popup menu's "veltrana-gtk-popup" (as
# LibreOffice's menus are "soffice" beside its "libreoffice-writer"). Prints
# the global geometry of its controls (and of the whole window, "window") on
# standard output, one "name x y width height" line each, then "ready"; every
# time a menu opens, its items follow the same way, then "menu".
#   gtk3_probe.py <x> <y>
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def report(name, widget):
    window = Gtk.Widget.get_window(widget)
    if window is None:
        return
    origin = window.get_origin()
    allocation = widget.get_allocation()
    x, y = origin[1], origin[2]
    if not widget.get_has_window():
        x += allocation.x
        y += allocation.y
    print(name, x, y, allocation.width, allocation.height, flush=True)


def report_menu(menu, items):
    def later():
        for name, item in items:
            report(name, item)
        print("menu", flush=True)
        return False

    GLib.timeout_add(200, later)


def main():
    x, y = int(sys.argv[1]), int(sys.argv[2])
    window = Gtk.Window(title="Veltrana GTK Probe")
    window.set_wmclass("veltrana-gtk-probe", "veltrana-gtk-probe")
    window.set_border_width(24)
    window.set_default_size(520, 380)
    window.move(x, y)
    window.connect("destroy", Gtk.main_quit)
    box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=6)
    window.add(box)

    menubar = Gtk.MenuBar()
    file_item = Gtk.MenuItem(label="File")
    file_menu = Gtk.Menu()
    recent = Gtk.MenuItem(label="Open Recent")
    quit_item = Gtk.MenuItem(label="Close Window")
    file_menu.append(recent)
    file_menu.append(quit_item)
    file_item.set_submenu(file_menu)
    menubar.append(file_item)
    box.pack_start(menubar, False, False, 0)
    file_menu.connect("show", report_menu, [("recent", recent), ("close", quit_item)])

    actions = Gtk.Button(label="Actions")
    popup = Gtk.Menu()
    copy_link = Gtk.MenuItem(label="Copy Link")
    rename = Gtk.MenuItem(label="Rename Page")
    popup.append(copy_link)
    popup.append(rename)
    popup.get_toplevel().set_wmclass("veltrana-gtk-popup", "Veltrana-gtk-popup")
    popup.show_all()
    popup.connect("show", report_menu, [("copylink", copy_link), ("rename", rename)])
    actions.connect("clicked", lambda button: popup.popup_at_widget(
        button, Gdk.Gravity.SOUTH_WEST, Gdk.Gravity.NORTH_WEST, None))
    box.pack_start(actions, False, False, 0)

    notebook = Gtk.Notebook()
    views = []
    for title, text in (("Notes", "First page of notes"), ("Drafts", "Second page")):
        scrolled = Gtk.ScrolledWindow()
        view = Gtk.TextView()
        view.get_buffer().set_text(text)
        scrolled.add(view)
        notebook.append_page(scrolled, Gtk.Label(label=title))
        views.append(view)
    box.pack_start(notebook, True, True, 0)
    window.show_all()

    def ready():
        report("window", window)
        report("file", file_item)
        report("actions", actions)
        report("notebook", notebook)
        report("textview", views[0])
        print("ready", flush=True)
        return False

    window.connect("map-event", lambda *a: GLib.timeout_add(300, ready) and False)
    Gtk.main()


main()
