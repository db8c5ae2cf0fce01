#include <windows.h>

#include "ui/win32/start_up.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    return vrel::win32::runProgram(showCommand);
}
