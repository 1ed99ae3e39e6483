// The stored texts of the 5 MHz band plan. vai_wx is sent by later band plans
// too, behind a header composed from the clock; it is sent as it stands.
#pragma once

extern const char vai_wx[];
