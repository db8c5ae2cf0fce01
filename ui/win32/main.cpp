/*
 * Runs the program, and reports any exception escaping runProgram before exiting with the start-up
 * failure code.
 */
#include <windows.h>

#include <exception>

#include "ui/win32/start_up.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    try {
        return vrel::win32::runProgram(showCommand);
    } catch (...) {
        vrel::win32::reportStartUpFailure(std::current_exception());
        return vrel::win32::kStartUpFailedExitCode;
    }
}
