// Actions of the 7 MHz band plan: sequences several of its rows key alike.
#pragma once
