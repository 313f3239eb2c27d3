# shellcheck shell=bash
# Sourced by the scripts that take "[--parallel N]": sets jobs, the number of jobs that builds and
# tests run at once, from that option, else from CALENDORA_PARALLEL, else to every core (so the
# whole test command can be held to fewer cores on a shared machine). The script's own options
# are named in options before sourcing (default none); each one given is set to true in given.
# shellcheck disable=SC2034 # read by the scripts that source this file
jobs=${CALENDORA_PARALLEL:-$(nproc)}
declare -A given=()
while [ $# -gt 0 ]; do
    case "$1" in
    --parallel) jobs=${2:-}; shift 2 || shift ;;
    --parallel=*) jobs=${1#--parallel=}; shift ;;
    *)
        if [[ " ${options[*]:-} " == *" $1 "* ]]; then
            given[$1]=true
            shift
        else
            echo "usage: $0 ${options[*]:+[${options[*]}] }[--parallel N]" >&2
            exit 2
        fi
        ;;
    esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: the number of jobs must be a whole number above 0, not \"$jobs\"" >&2
    exit 2
fi
