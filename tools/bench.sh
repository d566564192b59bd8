#!/usr/bin/env bash
# Benchmarks: the line-end conversions natively (MB/s against memcpy), then the editor under
# Wine opening 1 MB and 8 MB files, typing, speaking and starting up, each timed from the process
# start until shown, painted and idle, against the least program matched to its view, the raw
# rich edit control and the system's own editor (median, min and max of interleaved runs); each
# key typed until repainted and until the editor is idle again (with the 99th percentile), a save
# after one change and Replace All against the raw control's calls; the idle pass, printing,
# speech and spelling. Prints the figures; asserts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build=${VERBIX_BUILD:-$root/build}
echo "== conversions (native)"
"$build/native/tests/bench/bench"
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start_xvfb
wine_env_prefix
echo "== editor under Wine (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
wine "$build/win/bench/open_bench.exe"
echo "== printing under Wine"
wine "$build/win/bench/print_bench.exe"
echo "== idle pass under Wine"
wine "$build/win/bench/idle_bench.exe"
echo "== recovery copies under Wine"
wine "$build/win/bench/recovery_bench.exe"
echo "== speech manager under Wine (first audio, 1 KB and 8 MiB)"
tts=$(mktemp -d)
wine "$build/win/bench/tts_bench.exe" timing "$(winepath -w "$tts")" 2>/dev/null
rm -rf "$tts"
echo "== emptying and reloading large documents under Wine"
wine "$build/win/bench/empty_bench.exe"

echo "== spelling"
for p in hunspell wamerican; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { [ "$(id -u)" -eq 0 ] && apt-get install -y -qq --no-install-recommends "$p" >/dev/null ||
      sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null; }
done
tsv="$root/tests/fixtures/spelling/misspellings.tsv"
# The hunspell tool's ranks of the corrections on the same list.
cut -f1 "$tsv" | hunspell -a -d en_US | awk -v tsv="$tsv" '
  BEGIN { while ((getline line < tsv) > 0) { split(line, f, "\t"); n++; want[n] = f[2] } }
  NR == 1 || $0 == "" { next }
  { i++; rank = -1
    if ($1 == "&") { s = $0; sub(/^[^:]*: /, "", s); k = split(s, sug, ", ")
      for (j = 1; j <= k; j++) if (sug[j] == want[i]) { rank = j - 1; break } }
    if (rank == 0) { t1++; if (i <= 40) c1++ }
    if (rank >= 0 && rank < 5) { t5++; if (i <= 40) c5++ } }
  END { printf "hunspell tool: top-1 %d/%d (classics %d/40), top-5 %d/%d (classics %d/40)\n",
        t1, n, c1, t5, n, c5 }'
text="$build/spell-bench-1mb.txt"
awk -F'\t' '{ w[NR] = $2 } END { s = 0; n = 0
  while (s < 1000000) { x = w[n % NR + 1]; n++; sep = (n % 10) ? " " : "\r\n"
    printf "%s%s", x, sep; s += length(x) + length(sep) } }' "$tsv" > "$text"
start=$(date +%s.%N)
hunspell -d en_US -l < "$text" > /dev/null
echo "hunspell tool: hunspell -l on $(wc -c < "$text") bytes: $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }') s"
rm -f "$text"
echo "engine: SSCE5132.DLL $(stat -c %s "$build/win/bin/SSCE5132.DLL") bytes"
wine "$build/win/bench/spell_bench.exe" "$(winepath -w "$tsv")" | grep -v '^rank'
