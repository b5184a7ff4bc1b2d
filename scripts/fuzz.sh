#!/usr/bin/env bash
# Fuzzes every reader of outside files with libFuzzer (see docs/fuzzing.md).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Builds the tree with clang, libFuzzer's coverage and the address and
# undefined-behaviour sanitizers in build-fuzz/ (TV_FUZZ_BUILD_DIR), writes
# every target's seeds with the project's own writers into fuzz/corpus/, runs
# each target (all of them unless named, e.g. drg_fresh) for SECONDS
# (default 60), several at once, and then:
#   - merges what they found into fuzz/corpus/<target>/, minimised;
#   - keeps every input that made a target fail in
#     fuzz/regressions-pending/<target>/ and shows its report;
#   - prints per target the inputs run and the inputs per second.
#
# Environment: TV_FUZZ_JOBS targets at once (default half the cores),
# TV_FUZZ_RSS_MB memory limit of one run (default 2048), TV_FUZZ_BUILD_DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
build="${TV_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${TV_FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
rss="${TV_FUZZ_RSS_MB:-2048}"

"$root/scripts/setup.sh"
if ! command -v clang++ >/dev/null; then
  echo "Installing: clang"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang
fi

# The targets: every fuzz/<library>/<name>_fuzz.cpp.
mapfile -t all < <(cd "$root/fuzz" && ls -1 */*_fuzz.cpp | sed -E 's#.*/(.*)_fuzz\.cpp#\1#' | sort)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "No fuzz target '$t' (there are: ${all[*]})" >&2; exit 2; }
done

if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTV_FUZZ=ON -DTV_BUILD_TESTS=OFF \
    -DTV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target fuzz_make_seeds "${targets[@]/%/_fuzz}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}${UBSAN_OPTIONS:+:}print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work=$(mktemp -d "${TMPDIR:-/tmp}/tv_fuzz_run.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bin/fuzz_make_seeds" "$work/seeds"

# One target: fuzz, keep what failed, merge the finds into the saved corpus.
fuzz_one() {
  local t=$1 bin="$build/bin/$1_fuzz" dir="$work/$1"
  local corpus="$root/fuzz/corpus/$t" regressions="$root/fuzz/regressions/$t"
  mkdir -p "$dir/new" "$dir/merged" "$dir/artifacts" "$corpus"
  cp -n "$work/seeds/$t/"* "$corpus/" 2>/dev/null || true
  # Fork mode goes on after a failure, so one known fault does not hide the rest.
  # On a loaded machine a run's timeout alarm can land inside the sanitizer's
  # allocator and leave that run waiting for ever: the whole process group goes
  # a few minutes after the set time, keeping what was found.
  timeout -k 10 $(( seconds + 300 )) "$bin" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb="$rss" -close_fd_mask=2 \
    -artifact_prefix="$dir/artifacts/" "$dir/new" "$corpus" $( [[ -d "$regressions" ]] && echo "$regressions") \
    >"$dir/fuzz.log" 2>&1 || true
  # The seeds first, then only what adds coverage to them.
  cp "$work/seeds/$t/"* "$dir/merged/" 2>/dev/null || true
  "$bin" -merge=1 -timeout=1 -rss_limit_mb="$rss" -close_fd_mask=2 "$dir/merged" "$corpus" "$dir/new" \
    >"$dir/merge.log" 2>&1 || true
  if [[ -n "$(ls -A "$dir/merged")" ]]; then
    find "$corpus" -type f -delete
    cp "$dir/merged/"* "$corpus/"
  fi
  if [[ -n "$(ls -A "$dir/artifacts")" ]]; then
    mkdir -p "$root/fuzz/regressions-pending/$t"
    cp "$dir/artifacts/"* "$root/fuzz/regressions-pending/$t/"
  fi
}
export -f fuzz_one
export build work root seconds rss

echo "Fuzzing ${targets[*]} for ${seconds}s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'

# The summary: the last status line of each run ("#runs: cov: ... exec/s N ...").
status=0
printf '\n%-16s %12s %10s %8s %8s %s\n' target inputs "inputs/s" corpus failures "kept in"
for t in "${targets[@]}"; do
  log="$work/$t/fuzz.log"
  line=$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true)
  runs=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$line")
  rate=$(sed -nE 's/.*exec\/s:? ([0-9]+).*/\1/p' <<<"$line")
  failed=$(ls -1 "$work/$t/artifacts" | wc -l)
  kept=$(ls -1 "$root/fuzz/corpus/$t" | wc -l)
  printf '%-16s %12s %10s %8s %8s %s\n' "$t" "${runs:-?}" "${rate:-?}" "$kept" "$failed" \
    "$( [[ $failed -gt 0 ]] && echo "fuzz/regressions-pending/$t/" )"
  if [[ $failed -gt 0 ]]; then
    status=1
  fi
done
for t in "${targets[@]}"; do
  for a in "$work/$t/artifacts/"*; do
    [[ -e "$a" ]] || continue
    echo
    echo "== $t: $(basename "$a") (fuzz/regressions-pending/$t/$(basename "$a"))"
    # The report of that input, reproduced once.
    "$build/bin/${t}_fuzz" -timeout=1 -rss_limit_mb="$rss" -close_fd_mask=2 "$a" 2>&1 |
      grep -E '^(==[0-9]+==ERROR|SUMMARY|    #[0-9]+ |.*runtime error|ALARM|.*timeout after)' | head -n 20 || true
  done
done
[[ $status -eq 0 ]] || echo "Inputs that failed are in fuzz/regressions-pending/; see docs/fuzzing.md."
exit $status
