#!/bin/sh
# The test printer's port: keeps the job's PostScript in the scenario's folder and reads it back
# with ghostscript, as text page by page and as each page's ink box (in points).
dir=${1:?output folder}
n=$(date +%s%N)
cat > "$dir/.job-$n"
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile="$dir/job-$n-page%d.txt" "$dir/.job-$n" >/dev/null 2>&1
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox "$dir/.job-$n" 2>&1 | grep '^%%BoundingBox' > "$dir/job-$n.bbox"
mv "$dir/.job-$n" "$dir/job-$n.ps"
