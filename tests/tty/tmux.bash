# What the tmux checks share: the pane's text, and a wait for a text on it.
# The caller sets $session before using them, and $tmux_socket when it runs
# a tmux server of its own (tmux -L).
tm() { tmux ${tmux_socket:+-L "$tmux_socket"} "$@"; }
screen() { tm capture-pane -p -t "$session"; }
wait_for() {  # text, seconds
  for _ in $(seq 1 $(( $2 * 10 ))); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: '$1' did not appear"; screen; exit 1
}
