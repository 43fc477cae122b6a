#!/usr/bin/env bash
# The web page in Debian's Firefox ESR or Chromium with Debian's screen
# reader listening: Xvfb, openbox, a session bus and an accessibility bus
# of the test's own, Orca started before the browser (which then needs no
# setting of its own), and orca_page_speech.py driving the page by keyboard
# alone. Usage: screen_reader_test.sh firefox|chromium SITE_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
own_session_bus=1
. "$here/../app/x_session.sh"
browser=$1
site=$2

start_x wm
start_accessibility
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
export GNOME_ACCESSIBILITY=1
# Orca does not read a page through as it loads. With no speech server a
# reading through never ends (its end is the server's word that the speech
# is done), and during one Orca takes no focus change: where Orca handles the
# page's load only after the focus is in it (a loaded machine does that), it
# would say nothing of any key after. Orca 49 on keep the setting in
# GSettings, earlier ones in their settings file (this test's home is its own).
/usr/bin/python3 - <<'GSETTINGS'
from gi.repository import Gio
if Gio.SettingsSchemaSource.get_default().lookup("org.gnome.Orca.Document", True):
    document = Gio.Settings.new_with_path("org.gnome.Orca.Document", "/org/gnome/orca/default/document/")
    document.set_boolean("say-all-on-load", False)
    Gio.Settings.sync()
GSETTINGS
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'SETTINGS'
{"general": {"sayAllOnLoad": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
SETTINGS
# Orca with no speech server (see tests/app/screen_reader_speech_test.sh).
export SPEECHD_ADDRESS="unix_socket:$work/no-speech-server" SPEECHD_CMD="$work/no-speech-dispatcher"
/usr/bin/python3 "$here/../app/orca_line_buffered.py" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || { tail -n 20 "$work/orca.log" >&2; fail "Orca did not start"; }

# The site on a port of its own, as a web server serves it.
node "$here/serve.mjs" "$site" 0 >"$work/serve.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q '^serving' "$work/serve.log" && break; sleep 0.1; done
url=$(sed -n 's/^serving .* at //p' "$work/serve.log")
[ -n "$url" ] || fail "the server did not start: $(cat "$work/serve.log")"

profile="$work/profile"
mkdir -p "$profile"
case $browser in
firefox)
    # A profile that opens the page and nothing else.
    cat >"$profile/user.js" <<'PREFS'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.translations.automaticallyPopup", false);
user_pref("browser.newtab.preload", false);
PREFS
    "$(command -v firefox-esr || command -v firefox)" --no-remote --profile "$profile" "$url" >"$work/browser.log" 2>&1 &
    ;;
chromium)
    # The page in a window of its own, as it runs installed: in a tab,
    # Chromium's own bubbles (to install the page) take the focus from it as
    # they come; in Polish, as the page is, which Chromium then offers to
    # translate for nobody; and no bar of its own about the flags a test
    # gives it.
    # Chromium will not start with its sandbox as root, nor where no user
    # namespace can be had for it (a chroot refuses them: a fresh root of
    # scripts/test-in-debian's).
    sandbox=()
    if [ "$(id -u)" -eq 0 ] || ! unshare --user true 2>/dev/null; then sandbox=(--no-sandbox); fi
    "$(command -v chromium || command -v chromium-browser)" "${sandbox[@]}" --force-renderer-accessibility \
        --user-data-dir="$profile" --no-first-run --no-default-browser-check --disable-gpu \
        --disable-background-networking --disable-component-update --disable-sync --password-store=basic \
        --disable-features=Translate --lang=pl --accept-lang=pl --test-type --app="$url" >"$work/browser.log" 2>&1 &
    ;;
*) fail "no browser named $browser" ;;
esac
pids+=($!)
# Until Orca has said the focused bit: the page has loaded, and its focus
# starts on bit 7.
for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Bit 7" "$work/orca.log" && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Bit 7" "$work/orca.log" ||
    { grep 'SPEECH OUTPUT' "$work/orca.log" >&2; tail -n 5 "$work/browser.log" >&2; fail "Orca did not say bit 7"; }

rc=0
PYTHONPATH="$here/../app" /usr/bin/python3 "$here/orca_page_speech.py" "$work/orca.log" "$browser" || rc=$?
[ -z "${ORCA_LOG_COPY:-}" ] || cp "$work/orca.log" "$ORCA_LOG_COPY"
[ "$rc" = 0 ] || fail "what Orca said of the page in $browser"
