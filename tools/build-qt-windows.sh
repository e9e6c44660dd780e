#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt 6 for 64-bit Windows (MinGW-w64) from Debian's own qt6-base
# source package, the same version as the host's Qt, and installs it into a
# cache folder outside the work tree. The folder is named by the source's
# hash and by the configure line, so Qt is built again only when either
# changes; otherwise this script only prints where the cached Qt is.
#
#   tools/build-qt-windows.sh CACHE_DIR TOOLCHAIN_FILE
#
# The last line it prints is the install prefix (for CMAKE_PREFIX_PATH).
# Everything else goes to stderr.
set -euo pipefail

cache=$1
toolchain=$(realpath "$2")
jobs=$(nproc)

say() { echo "qt-windows: $*" >&2; }

# What the program and its tests never use, found from their sources, the
# form description and the link map of quadratik.exe; each is switched off
# with -DFEATURE_<name>=OFF. The window is built from plain widgets (labels,
# buttons, tool buttons, group boxes, a scroll area, a size grip, read-only
# line edits that are disabled and so never offer a context menu, drag or
# selection) on the Fusion style, and one message box; it reads PNG only.
# Some stay, unused, because Qt 6.4 does not build without them: menus,
# menu bars, tool bars and the main window, whose headers Qt Widgets
# compiles whatever its configuration, and the item views with the item
# models under them, whose header brings the styles a type they need.
# HarfBuzz stays too, though it is a seventh of the build: without it Qt
# measures text differently, and some of the window's labels come out a
# pixel wider.
unused_features=(
    # Widgets no window of ours has, and the dialogs, views and helpers
    # that only they need.
    listview tableview treeview columnview listwidget treewidget tablewidget
    datawidgetmapper completer fscompleter undoview
    commandlinkbutton datetimeedit calendarwidget keysequenceedit stackedwidget
    textbrowser textedit syntaxhighlighter splashscreen splitter formlayout lcdnumber
    radiobutton spinbox tabbar tabwidget combobox fontcombobox toolbox
    dockwidget mdiarea statusbar contextmenu
    progressbar dial scroller graphicsview graphicseffect rubberband
    colordialog filedialog fontdialog progressdialog inputdialog errormessage wizard
    # Help texts the form never sets, and the menu animations behind them.
    tooltip statustip whatsthis effects
    # Styles: the program draws on Fusion with its own palette; the Vista
    # style plugin is never linked, and no widget has a style sheet.
    style_windowsvista style_stylesheet cssparser
    # Documents, pictures and models Gui can read and write besides PNG and
    # plain text: Markdown, ODF, PDF, QPicture, animations, the icon plugin,
    # undo stacks and item models.
    textmarkdownreader textmarkdownwriter textodfwriter pdf picture movie ico
    undocommand undostack undogroup standarditemmodel filesystemmodel
    # What the desktop offers a program that this one never asks for.
    systemtrayicon sessionmanager desktopservices
    # Core services nothing here calls: MIME types, XML streams,
    # translations, gestures, time zones and other calendars, shared memory,
    # a command-line parser, file-system watching and futures.
    mimetype xmlstream xmlstreamreader xmlstreamwriter translation gestures
    timezone jalalicalendar hijricalendar islamiccivilcalendar
    sharedmemory systemsemaphore commandlineparser filesystemwatcher future
)

# Static, with the C and C++ runtimes linked in: quadratik.exe is one file
# that imports nothing but Windows' own DLLs, and links only what it uses.
# Everything the program does not use is left out; the +dfsg source has no
# SQLite and no Wintab, so sql and tabletevent must be off anyway. Without
# Direct2D the DirectWrite 3 font database is not compiled into Gui, so it
# goes too (Qt then draws text through its FreeType/GDI engines).
# Release builds are optimised for size: a smaller download, a shorter
# build, and the same arithmetic (x86-64 has no fused multiply-add to
# contract to at either level, and fast-math stays off).
configure_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DFEATURE_optimize_size=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)
for feature in "${unused_features[@]}"; do
    configure_options+=("-DFEATURE_$feature=OFF")
done

# One build at a time per cache: a second run (CI builds the caches in the
# background while other checks run) waits here, then finds the finished
# build.
mkdir -p "$cache"
exec 9> "$cache/.lock"
flock 9

# The source package that belongs to the host's Qt: its tools (moc, uic,
# rcc) generate the code the Windows Qt compiles.
# (With multiarch, qt6-base-dev may be installed for other architectures
# too: the host's own is asked for.)
version=$(dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)")

# apt fetches the source with a state folder of its own, kept in the cache
# (tools/fetch-source-package.sh).
apt_dir=$cache/apt
if [ ! -f "$apt_dir/download/qt6-base_${version#*:}.dsc" ]; then
    say "fetching the source package qt6-base $version"
fi
dsc=$("$(dirname "$0")/fetch-source-package.sh" "$apt_dir" qt6-base "$version")

# How the build is laid out, beyond the configure line: Qt believes it lives
# in a fixed, neutral prefix (a static Qt compiles its prefix into every
# program, and a cache path names the machine and its user); it is staged
# with DESTDIR and moved into the cache, which Qt's CMake packages allow.
# Its sources are mapped to the same neutral folder in whatever the
# compiler writes down, so every machine's Qt gives the same bytes. The
# unpacked source (with its attribution files) and the compile database are
# kept beside the install: the notices of what a program links are made
# from them.
layout=(
    neutral-prefix=/quadratik-qt
    neutral-source=/quadratik-qt/src
    kept=source,compile_commands
)

key=$( { sha256sum < "$dsc"; printf '%s\n' "${configure_options[@]}" "${layout[@]}"; } | sha256sum | cut -c1-16)
prefix=$cache/qt-$version-$key

if [ -f "$prefix/.complete" ]; then
    say "using the cached Qt in $prefix"
    echo "$prefix"
    exit 0
fi

say "building Qt $version for Windows into $prefix (half an hour or more on 2 cores)"
start=$SECONDS
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
# apt has checked the downloaded files against the archive's signed index;
# dpkg-source checks them against the .dsc's checksums and applies Debian's
# patches (security fixes among them).
dpkg-source --no-copy -x "$dsc" "$work/src" >&2

neutral_prefix=/quadratik-qt
map_flags="-ffile-prefix-map=$work/src=$neutral_prefix/src -ffile-prefix-map=$work/build=$neutral_prefix/build"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$neutral_prefix" \
    -DCMAKE_C_FLAGS="$map_flags" \
    -DCMAKE_CXX_FLAGS="$map_flags" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${configure_options[@]}" >&2
cmake --build "$work/build" -j"$jobs" >&2
DESTDIR="$work/stage" cmake --install "$work/build" >&2
mv "$work/stage$neutral_prefix" "$prefix"
mkdir -p "$prefix/share/quadratik"
# Paths in the compile database are made relative to the source and build
# folders, as the moved source no longer lies where it was compiled.
sed -e "s|$work/src/|src/|g" -e "s|$work/build/|build/|g" -e "s|$work/build|build|g" \
    "$work/build/compile_commands.json" > "$prefix/share/quadratik/compile_commands.json"
mv "$work/src" "$prefix/share/quadratik/src"
rm -rf "$work"
touch "$prefix/.complete"
say "built Qt for Windows in $((SECONDS - start)) s"
echo "$prefix"
