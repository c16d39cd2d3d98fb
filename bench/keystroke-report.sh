# Sourced by the keystroke benchmarks: the report of files of paint_watch
# lines ("paint MS" or "miss"): the program's, its floor's and, when given,
# the plain dictionary's (the same job in Qt's own widgets).
# Usage: keystroke_report HEADING PROGRAM_FILE FLOOR_FILE [PLAIN_FILE]

keystroke_summary() {  # file -> "median p90 misses"
    awk '$1 == "paint" { v[++n] = $2 } $1 == "miss" { m++ }
         END { print v[int((n + 1) / 2)], v[int(n * 0.9 + 0.5)], m + 0 }' < <(sort -k2 -n "$1")
}

keystroke_report() {
    local pm p90 pmiss fm f90 fmiss dm d90 dmiss
    read -r pm p90 pmiss < <(keystroke_summary "$2")
    read -r fm f90 fmiss < <(keystroke_summary "$3")
    echo "$1"
    printf 'program           median %7.3f ms  p90 %7.3f ms  misses %s\n' "$pm" "$p90" "$pmiss"
    printf 'floor             median %7.3f ms  p90 %7.3f ms  misses %s\n' "$fm" "$f90" "$fmiss"
    if [[ -n "${4:-}" ]]; then
        read -r dm d90 dmiss < <(keystroke_summary "$4")
        printf 'plain dictionary  median %7.3f ms  p90 %7.3f ms  misses %s\n' "$dm" "$d90" "$dmiss"
    fi
    awk -v a="$pm" -v b="$fm" 'BEGIN { printf "ratio of medians %.3f\n", a / b }'
    if [[ -n "${4:-}" ]]; then
        awk -v a="$dm" -v b="$fm" 'BEGIN { printf "plain dictionary : floor, ratio of medians %.3f\n", a / b }'
        awk -v a="$pm" -v b="$dm" 'BEGIN { printf "program : plain dictionary, ratio of medians %.3f\n", a / b }'
    fi
}
