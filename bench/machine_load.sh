# shellcheck shell=sh
# Sourced by the benchmark scripts. On a virtual machine the host may take
# processor time away ("steal"); a run with much of it is slower in processor
# time as well as in elapsed time, and its figures should not be trusted.

# Prints the stolen and the total processor ticks so far.
processor_ticks() {
    awk '/^cpu / { total = 0; for (i = 2; i <= NF; i++) total += $i; print $9, total }' /proc/stat
}

# STOLEN_BEFORE TOTAL_BEFORE: prints the share of processor time stolen since.
report_steal() {
    # shellcheck disable=SC2046
    set -- "$1" "$2" $(processor_ticks)
    awk -v s0="$1" -v t0="$2" -v s1="$3" -v t1="$4" 'BEGIN {
        share = (t1 > t0) ? 100 * (s1 - s0) / (t1 - t0) : 0
        printf "processor time taken by the host (steal): %.1f %%%s\n", share, (share > 2 ? ": the figures are unreliable" : "")
    }'
}
