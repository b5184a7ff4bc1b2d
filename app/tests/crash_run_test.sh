#!/usr/bin/env bash
# Crashes the real program on purpose (a preloaded library makes a read of
# the start-up fail) and checks the error log it leaves: the fault, a
# backtrace naming the crashing function, the modules with their versions.
# Then the next start offers the report.
set -euo pipefail
program=$1
source=$2
crasher=$3
work=$(mktemp -d)
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
shared="$XDG_DATA_HOME/Vellmora Software"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
cp -r "$source/data/Vellmora Software" "$XDG_DATA_HOME/"
printf '[Logon]\nAskLogon=0\n[Global]\nPromptForExit=0\n' >"$shared/vellmor.ini"
log="$shared/Users/Guest/ERRORLOG.TXT"

set +e
LD_PRELOAD=$crasher timeout 60 "$program" >"$work/crash.log" 2>&1
code=$?
set -e
[[ $code -eq $((128 + 11)) ]] || { echo "the program ended with $code, not of SIGSEGV"; cat "$work/crash.log"; exit 1; }
[[ -f "$log" ]] || { echo "no error log"; cat "$work/crash.log"; exit 1; }
expect() { grep -q -- "$1" "$log" || { echo "the log lacks: $1"; cat "$log"; exit 1; }; }
expect "^terravane caused an Access Violation (0xc0000005)"
expect "^in module libcrash_on_purpose.so at "
expect "^Running Terravane 6.50 (Build 19)."
expect "^Write to location 0000000000000000 caused an access violation."
expect "^Backtrace:"
expect "(TvCrashOnPurpose+0x"
expect "/bin/terravane"
expect "   FileVer:    6.50.19.0"
expect "/libCore.so"
expect "   FileDesc:   Terravane Core library"
expect "===== \[end of ERRORLOG.TXT\] ====="

# The next start asks whether to look at the report (headless, the question
# takes its default, No, and names itself on standard error).
"$program" >"$work/next.log" 2>&1 &
program_pid=$!
for _ in $(seq 1 300); do
  grep -q 'Terravane Error Report' "$work/next.log" && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
grep -q 'Terravane Error Report' "$work/next.log" || { echo "the next start did not offer the report"; cat "$work/next.log"; exit 1; }
echo "the crash left its report and the next start offered it"
