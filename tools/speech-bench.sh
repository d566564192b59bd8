#!/usr/bin/env bash
# Speech benchmarks of TTSMGR32.DLL under Wine: time to first audio, TtsSpeakText's return
# times, the real-time factor and the DLL's size; then the word error rate of our default voice
# (rates 5, 1 and 9) and of espeak-ng on tests/fixtures/speech/sentences.txt, recognised by
# pocketsphinx. Installs the benchmark tools (espeak-ng, pocketsphinx, sox) when missing; they
# are never linked. Prints the figures; asserts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VERBIX_BUILD:-$root/build}
sentences=$root/tests/fixtures/speech/sentences.txt
VERBIX_WIN_ONLY=1 "$root/tools/build.sh" >/dev/null
need=()
for p in pocketsphinx pocketsphinx-en-us espeak-ng sox; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_prefix
work=$(mktemp -d)
trap 'rm -rf "$work"; wine_env_stop' EXIT
bin=$build/win/bin
echo "== TTSMGR32.DLL: $(stat -c %s "$bin/TTSMGR32.DLL") bytes"
mkdir -p "$work/timing"
wine "$build/win/bench/tts_bench.exe" timing "$(winepath -w "$work/timing")" 2>/dev/null

M=/usr/share/pocketsphinx/model/en-us
# Word error rate of the recognised lines in $1 (one file per sentence, in order).
wer() {
  python3 - "$sentences" "$@" <<'PY'
import re, sys
refs = [l.strip() for l in open(sys.argv[1]) if l.strip()]
def words(s): return re.findall(r"[a-z']+", s.lower())
errors = total = exact = 0
for ref, hyp_file in zip(refs, sys.argv[2:]):
    r, h = words(ref), words(open(hyp_file).read())
    d = list(range(len(h) + 1))
    for i in range(1, len(r) + 1):
        prev, d[0] = d[0], i
        for j in range(1, len(h) + 1):
            cur = min(d[j] + 1, d[j - 1] + 1, prev + (r[i - 1] != h[j - 1]))
            prev, d[j] = d[j], cur
    errors += d[len(h)]; total += len(r); exact += d[len(h)] == 0
print("%.1f %% (%d/%d words), %d/%d sentences exact" % (100.0 * errors / total, errors, total, exact, len(refs)))
PY
}
recognise() {  # $1: folder of NN.wav in order; prints the WER
  local dir=$1 hyps=()
  for w in "$dir"/in*.wav; do
    local n=${w##*/in}; n=${n%.wav}
    sox "$w" -r 16000 -c 1 -b 16 "$dir/$n.wav" pad 0.3 0.3
    pocketsphinx_continuous -infile "$dir/$n.wav" -hmm $M/en-us -lm $M/en-us.lm.bin \
      -dict $M/cmudict-en-us.dict -logfn /dev/null > "$dir/$n.hyp" 2>/dev/null
    hyps+=("$dir/$n.hyp")
  done
  wer "${hyps[@]}"
}
for rate in 5 1 9; do
  d=$work/ours$rate
  mkdir -p "$d"
  wine "$build/win/bench/tts_bench.exe" render "$(winepath -w "$d")" $rate "$(winepath -w "$sentences")" 2>/dev/null
  for f in "$d"/[0-9][0-9][0-9][0-9].wav; do b=${f##*/}; mv "$f" "$d/in${b%.wav}.wav"; done
  echo "== WER, default voice (speaker 1), rate $rate: $(recognise "$d")"
done
d=$work/espeak
mkdir -p "$d"
i=0
while IFS= read -r line; do
  i=$((i + 1))
  espeak-ng -v en-us -w "$d/in$(printf %04d $i).wav" "$line"
done < "$sentences"
echo "== WER, espeak-ng -v en-us: $(recognise "$d")"
