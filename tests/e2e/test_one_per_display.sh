# One receiver per X display: three started at one instant, each in a
# directory of its own, show one window; the other two end at once,
# silently, with 0. Several rounds, as the race is one of timing.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

rounds=${E2E_ROUNDS:-8}
# The processes of those given that still run.
alive() { local p; for p in "$@"; do kill -0 "$p" 2>/dev/null && echo "$p"; done; return 0; }

for round in $(seq 1 "$rounds"); do
    starts=()
    for i in 1 2 3; do
        dir=$WORK/r$round-$i
        mkdir "$dir"
        ln -s "$FONE" "$dir/fone"
    done
    for i in 1 2 3; do
        dir=$WORK/r$round-$i
        (cd "$dir" && exec env "${RX_ENV[@]}" "$RX_BIN") \
            >"$E2E_DIR/r$round-$i.out" 2>"$E2E_DIR/r$round-$i.err" &
        starts+=($!)
        PIDS+=($!)
    done
    # Two of them end by themselves and the third shows its window, or a
    # second window shows.
    wait_until "round $round: the extra starts to end" \
        '[ "$(alive "${starts[@]}" | wc -w)" -le 1 ] || [ "$(rx_windows | wc -l)" -gt 1 ]'
    [ "$(rx_windows | wc -l)" -le 1 ] || fail "round $round: $(rx_windows | wc -l) windows"
    winner=$(alive "${starts[@]}")
    [ -n "$winner" ] || fail "round $round: no receiver runs"
    for p in "${starts[@]}"; do
        [ "$p" = "$winner" ] && continue
        rc=0
        wait "$p" || rc=$?
        [ "$rc" -eq 0 ] || fail "round $round: an extra start ended with $rc"
    done
    wait_until "round $round: the window" '[ "$(rx_windows | wc -l)" -eq 1 ]'
    kill -0 "$winner" 2>/dev/null || fail "round $round: the receiver with the window ended"
    for i in 1 2 3; do
        dir=$WORK/r$round-$i
        if [ -s "$E2E_DIR/r$round-$i.out" ] || [ -s "$E2E_DIR/r$round-$i.err" ]; then
            # the one that runs may report a missing sound device; the others say nothing
            [ "${starts[$((i - 1))]}" = "$winner" ] || fail "round $round: an extra start wrote output"
        fi
    done
    kill -KILL "$winner"
    wait "$winner" 2>/dev/null || true
    # Its window, and with it its hold on the display, is gone before the next round.
    wait_until "no receiver window" '[ -z "$(rx_windows)" ]'
done
log "$rounds rounds of three at one instant in three directories: one window each"
