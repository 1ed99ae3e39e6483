# The cursor keys and Page Up/Down retune like their buttons, with the
# wraps at the ends of the range (no band plan at 10000 kHz).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_rx --debug
wait_window
focus_rx

expect_bands click LOW -- 1000
focus_rx
expect_bands key Right -- 1001
expect_bands key Up -- 1011
expect_bands key Page_Up -- 1111
expect_bands key Page_Down -- 1011
expect_bands key Down -- 1001
expect_bands key Left -- 1000
expect_bands key Left --            # 10000 kHz: no band plan
expect_bands key Right -- 1000      # from 10000 up to 1000
expect_bands key Down --            # 1000 - 10 wraps to 10000
expect_bands key Page_Up -- 1000    # 10000 + 100 wraps to 1000
expect_bands key Page_Down --       # 1000 - 100 wraps to 10000
expect_bands key Left -- 9999
expect_bands key Up -- 1000         # 9999 + 10 wraps to 1000

# Other keys do nothing; focus moves between no buttons.
expect_bands key Tab space Return a -- 
expect_bands key Right -- 1001
