#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the bank loaders' libFuzzer targets with clang and runs each for SECONDS seconds, one
# after another, on a copy of its seed corpus in fuzz/corpus/ (the repository is never written).
# Exits non-zero when any target finds a crash, a leak, a timeout or a broken check; the
# finding's input is kept in the build directory. Usage: scripts/fuzz.sh SECONDS [TARGET...]
# with TARGET among embedded_bank, json_bank and csv_bank (all by default).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(embedded_bank json_bank csv_bank)

bash scripts/build.sh fuzz
build_dir=build-fuzz

export ASAN_OPTIONS=print_stacktrace=1:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_dir=$build_dir/fuzz-run
findings_dir=$build_dir/fuzz-findings
mkdir -p "$run_dir" "$findings_dir"
summary=()
failed=0
for target in "${targets[@]}"; do
  if [ ! -d "fuzz/corpus/$target" ]; then
    echo "fuzz.sh: unknown target $target" >&2
    exit 2
  fi
  binary=$build_dir/fuzz/fuzz-${target//_/-}
  dict=fuzz/json.dict
  [ "$target" = csv_bank ] && dict=fuzz/csv.dict

  # A fresh copy each run: what the fuzzer adds stays in the build directory.
  corpus=$run_dir/$target
  rm -rf "$corpus"
  cp -r "fuzz/corpus/$target" "$corpus"
  log=$run_dir/$target.log

  echo "== fuzz-${target//_/-}: ${seconds}s, log $log"
  status=0
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict="$dict" -print_final_stats=1 -artifact_prefix="$findings_dir/$target-" \
    "$corpus" >"$log" 2>&1 || status=$?

  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -n 1 || true)
  if [ "$status" -eq 0 ]; then
    result="no findings"
  else
    result="FINDING (exit $status)"
    failed=1
    grep -E -A 30 'ERROR: |fuzz check failed|runtime error' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    ls "$findings_dir"/"$target"-* 2>/dev/null | sed 's/^/   input: /' >&2 || true
  fi
  summary+=("$(printf '%-28s %12s execs %8s exec/s   %-32s %s' "fuzz-${target//_/-}" \
    "${execs:-?}" "${rate:-?}" "${coverage:-?}" "$result")")
done

echo "== fuzzing summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
exit "$failed"
