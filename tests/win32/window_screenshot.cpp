// Saves pictures of the three windows for the docs, each with the frame its window manager draws,
// as BMP files (tools/windows-screenshots turns them into PNG): the main window at the default
// inputs after "Degat", the Help window and the About window.
//   window_screenshot.exe OUTPUT_FOLDER

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/win32/driver.h"
#include "ui/win32/start_up.h"
#include "ui/win32/wide_text.h"

using namespace vrel::win32;

namespace {

// What the screen shows of the window's outer rectangle, frame included.
bool save(HWND window, const std::string& path) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    testing::processFor(1000);
    RECT outer{};
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, outer.left, outer.top, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // bottom row first, as BMP files hold them
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<char> pixels(stride * static_cast<std::size_t>(height));
    GetDIBits(memory, picture, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    ShowWindow(window, SW_HIDE);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    return out.good();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "\\";
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    Program program;
    program.vrel.showAsStarted(SW_SHOWNORMAL);
    testing::click(program.vrel.control("Button15"));
    // The fields as they are once the window has been used: the focus back in Intelligence.
    SetFocus(program.vrel.control("Edit1"));
    SendMessageW(program.vrel.control("Edit1"), EM_SETSEL, 0, -1);
    const bool saved = save(program.vrel.handle(), folder + "windows-main-window.bmp") &&
                       save(program.form6.handle(), folder + "windows-help-window.bmp") &&
                       save(program.form5.handle(), folder + "windows-about-window.bmp");
    return saved ? 0 : 1;
}
