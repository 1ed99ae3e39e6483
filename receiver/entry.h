// The program's entry: start-up, the message loop, the exit code.
#pragma once

int WinMain(int argc, char** argv);
