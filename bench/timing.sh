# shellcheck shell=sh
# Sourced by the converters' benchmark scripts: installs what they need,
# times repeated runs and prints the figures. Needs $work, a scratch folder,
# and $here, the folder of the calling script (one below this file's).

install_missing() {
    if ! command -v pandoc >/dev/null 2>&1; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends pandoc
    fi
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f", m }'
}

# Runs the command REPS times; prints "ELAPSED CPU PEAK_KB RUNS...": the
# median elapsed and processor (user + system) seconds, the largest peak
# memory and the elapsed seconds of each run. The output file is removed
# before each run, so that the converter neither keeps a backup nor refuses
# a newer output. Each run is timed by run_once.py, beside this file.
time_runs() {
    reps=$1
    out=$2
    shift 2
    : > "$work/times"
    : > "$work/cpu"
    peak=0
    i=0
    while [ "$i" -lt "$reps" ]; do
        rm -f "$out" "$out~"
        figures=$(python3 "$here/../run_once.py" "$work/stderr.txt" "$@") || {
            echo "failed: $*" >&2
            cat "$work/stderr.txt" >&2
            exit 1
        }
        echo "$figures" | awk '{ printf "%.3f\n", $1 }' >> "$work/times"
        echo "$figures" | awk '{ printf "%.3f\n", $2 }' >> "$work/cpu"
        kb=$(echo "$figures" | awk '{ print $3 }')
        [ "$kb" -gt "$peak" ] && peak=$kb
        i=$((i + 1))
    done
    echo "$(median < "$work/times") $(median < "$work/cpu") $peak $(tr '\n' ' ' < "$work/times")"
}

report() { # LABEL ELAPSED CPU PEAK_KB RUNS...
    label=$1
    elapsed=$2
    cpu=$3
    peak=$4
    shift 4
    printf '  %-14s median %8.3f s (processor %7.3f s)   peak %5d MB   (runs: %s)\n' \
        "$label" "$elapsed" "$cpu" $((peak / 1024)) "$*"
}

# ELAPSED CPU: says when the machine was too busy for the elapsed figures.
warn_if_busy() {
    if awk -v e="$1" -v c="$2" 'BEGIN { exit !(e > 1.5 * c) }'; then
        echo "note: elapsed time well above processor time: the machine is busy, the elapsed figures are inflated"
    fi
}
