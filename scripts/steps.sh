# Runs a script's steps quietly: each prints one line, and what its commands print goes to a log.

# The log, which each run starts afresh: build/test.log for test.sh, unless the script names another.
step_log=${step_log:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/$(basename "$0" .sh).log}
mkdir -p "$(dirname "$step_log")"
: >"$step_log"

# Prints the title and runs the command, with its output in the log. Where the command fails, prints
# the end of that output and the log's path, and returns the command's status.
run_step() {
    local title=$1 status=0
    shift
    echo "$title" >&2
    printf '== %s\n' "$title" >>"$step_log"
    local start
    start=$(($(wc -l <"$step_log") + 1))
    "$@" >>"$step_log" 2>&1 || status=$?
    if ((status)); then
        tail -n "+$start" "$step_log" | tail -n 20 >&2
        echo "$title failed with status $status. All that it printed is in $step_log" >&2
    fi
    return "$status"
}
