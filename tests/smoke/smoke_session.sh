# Sourced by the smoke runs. `smoke_on_xvfb TOOL...` restarts the calling
# script on an Xvfb of its own (exit 77, skipped, when a tool is missing);
# `smoke_workdir` makes the scratch folder $work, whose working file and
# editor output are shown when the run fails, and ends the processes in
# $pids with the run; `wait_for WHAT COMMAND...` polls COMMAND for up to 30 s
# (a real desktop answers in its own time), then calls the script's `fail`.

smoke_on_xvfb() {
  [[ -n ${QUILL_SMOKE_INNER:-} ]] && return 0
  for tool in xvfb-run "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  export QUILL_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$editor"
}

smoke_cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [[ $status -ne 0 ]]; then
    echo "--- working file"; cat "$work/tuning.tmp" 2>/dev/null || true
    echo "--- editor output"; cat "$work/editor.log" 2>/dev/null || true
  fi
  rm -rf "$work"
}

smoke_workdir() {
  work=$(mktemp -d)
  pids=()
  trap smoke_cleanup EXIT
}

wait_for() {
  local what=$1; shift
  for _ in $(seq 1 300); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}
