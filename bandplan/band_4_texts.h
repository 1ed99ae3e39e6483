// The stored texts of the band plan of 4000-4999 kHz.
#pragma once
