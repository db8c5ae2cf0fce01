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

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<char> pixels;  // 24-bit rows, bottom row first, as BMP files hold them
};

BITMAPINFOHEADER headerOf(const Picture& picture) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.width;
    header.biHeight = picture.height;  // bottom row first
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    return header;
}

// What the screen shows of the window's outer rectangle, frame included.
Picture grab(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    Picture picture{outer.right - outer.left, outer.bottom - outer.top, {}};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, outer.left, outer.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFOHEADER header = headerOf(picture);
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    picture.pixels.resize(stride * static_cast<std::size_t>(picture.height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// The window in front, once it is drawn: its picture, frame included, the same as one taken a
// moment before (the window manager draws the frame in its own time). Empty if it is not so
// within the patience.
Picture drawnPicture(HWND window) {
    constexpr DWORD kSettled = 200;  // ms that a drawn window's picture stays unchanged
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    Picture last;
    DWORD lastTaken = 0;
    Picture settled;
    testing::processUntil([&] {
        if (GetForegroundWindow() != window)
            return false;
        if (!last.pixels.empty() && GetTickCount() - lastTaken < kSettled)
            return false;
        Picture now = grab(window);
        if (now.width == last.width && now.height == last.height && now.pixels == last.pixels) {
            settled = std::move(now);
            return true;
        }
        last = std::move(now);
        lastTaken = GetTickCount();
        return false;
    });
    ShowWindow(window, SW_HIDE);
    return settled;
}

bool save(HWND window, const std::string& path) {
    const Picture picture = drawnPicture(window);
    if (picture.pixels.empty()) {
        std::fprintf(stderr, "%s: the window was not in front and drawn within the patience\n",
                     path.c_str());
        return false;
    }
    const BITMAPINFOHEADER header = headerOf(picture);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + picture.pixels.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(picture.pixels.data(), static_cast<std::streamsize>(picture.pixels.size()));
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
