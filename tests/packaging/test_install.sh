#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks what a Linux desktop
# reads there: the executable, the desktop entry, the AppStream metainfo and
# the icons, each named by the application ID, all passing the validators.
#   bash test_install.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

expect_file()
{
    [[ -f "$prefix/$1" ]] || fail "not installed: $1"
    ok "$1"
}

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
expect_file "share/icons/hicolor/scalable/apps/$id.svg"
expect_file share/doc/velmora/copyright
for size in 16 24 32 48 64 128 256 512; do
    png=share/icons/hicolor/${size}x${size}/apps/$id.png
    expect_file "$png"
    actual=$(identify -format '%wx%h' "$prefix/$png") || fail "unreadable: $png"
    [[ "$actual" == "${size}x${size}" ]] || fail "$png is $actual"
done

# The entry starts the installed executable and names the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/$desktop")
[[ -x "$prefix/bin/${exec_line%% *}" ]] || fail "Exec=$exec_line is not an installed executable"
ok "Exec=$exec_line"
grep -qx "Icon=$id" "$prefix/$desktop" || fail "the entry's Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "the metainfo does not launch $id.desktop"

# Hints and warnings count too: the files are ours to keep clean.
report=$(desktop-file-validate "$prefix/$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
ok "desktop-file-validate"
report=$(appstreamcli validate --no-net --no-color "$prefix/$metainfo" 2>&1) \
    || fail "appstreamcli validate: $report"
ok "appstreamcli validate"
echo "passed"
