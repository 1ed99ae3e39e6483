// Control ids of the front panel.
#pragma once

enum control_id {
    ID_OFF = 101,
    ID_M1 = 102,  // M1..M12: 102..113
    ID_M12 = 113,
    ID_SCAN = 121,
    ID_ATT = 122,
    ID_FLT = 123,
    ID_LOW = 124,
    ID_MID = 125,
    ID_HIGH = 126,
    ID_HIST = 127,
    ID_CLIP = 128,
    ID_BGND = 129,
    ID_QRN = 130,
    ID_INFO = 131,
    ID_SMPL = 132,
    ID_FREQ = 141,   // the frequency display
    ID_METER = 142,  // the signal-strength meter
    ID_DOWN_1K = 151,
    ID_UP_1K = 152,
    ID_DOWN_10K = 153,
    ID_UP_10K = 154,
    ID_DOWN_100K = 155,
    ID_UP_100K = 156,
    ID_DOWN_1M = 157,
    ID_UP_1M = 158
};
