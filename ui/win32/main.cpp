#include <windows.h>

#include "start_up.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    return vrel::win32::runProgram(showCommand);
}
