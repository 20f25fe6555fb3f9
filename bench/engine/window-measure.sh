# Shared by the window benchmarks (sourced, not run): runs of a program in a virtual display of
# 1080 x 1920, large enough that a 540 x 960 window opens at its full size, and the frames per
# second and CPU per frame that the difference of a short and a long run gives (so start-up and
# the logo screen are left out). The CPU is the program's own user and system time; the X
# server's share is not in it.

# window_run WORK COMMAND...: runs COMMAND under Xvfb; prints its wall and CPU seconds and leaves
# its peak memory (kB) in WORK/peak.
window_run() {
    local work=$1
    shift
    XDG_CACHE_HOME="$work/cache" xvfb-run -a -s "-screen 0 1080x1920x24" /usr/bin/time -v "$@" \
        2>"$work/report" >/dev/null
    awk -F': ' '/Maximum resident set size/ {print $2}' "$work/report" >"$work/peak"
    awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; wall = s}
        /User time/ {cpu += $2} /System time/ {cpu += $2} END {print wall, cpu}' "$work/report"
}

# window_per_frame FRAMES SHORT LONG: from the "wall cpu" lines of a short and a long run that
# differ by FRAMES frames, prints "fps cpu-ms-per-frame".
window_per_frame() {
    awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN {
        split(a, s, " "); split(b, l, " ")
        printf "%.1f %.3f\n", n / (l[1] - s[1]), 1000 * (l[2] - s[2]) / n
    }'
}
