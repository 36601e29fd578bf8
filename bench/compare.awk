# Reads the benchmarks' results, which are JSON with one field to a line, and then holds them to the limits.

FILENAME ~ /\.json$/ {
    gsub(/[",]/, "")
    field = substr($1, 1, length($1) - 1)
    if (field == "name") {
        benchmark = $2
        sub(/\/(iterations:|process_time|real_time|manual_time).*/, "", benchmark)
    } else if (field == "error_occurred") {
        printf "%s failed.\n", benchmark
        isMissed = 1
    }
    results[benchmark, field] = $2
    next
}

/^[^#]/ {
    split($0, column, / *\| */)
    if (!((column[1], column[2]) in results)) {
        if (filter == "") {
            printf "%-56s not measured\n", column[6]
            isMissed = 1
        }
        next
    }
    figure = results[column[1], column[2]] + 0
    isMet = column[3] == "<=" ? figure <= column[4] + 0 : figure >= column[4] + 0
    isMissed = isMissed || !isMet
    printf "%-56s %8.2f %-3s  %s %-5s %s\n", column[6], figure, column[5], column[3], column[4], isMet ? "ok" : "MISSED"
}

END { exit isMissed }
