# shellcheck shell=bash
# Sourced by the Windows scripts: sets jobs from "[--parallel N]" (default: every core).
# shellcheck disable=SC2034 # read by the scripts that source this file
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case "$1" in
    --parallel) jobs=$2; shift 2 ;;
    --parallel=*) jobs=${1#--parallel=}; shift ;;
    *) echo "usage: $0 [--parallel N]" >&2; exit 2 ;;
    esac
done
