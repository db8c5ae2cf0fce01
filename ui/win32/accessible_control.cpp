/*
 * Names a form's controls, and the menu bar, for assistive technology: a window subclass answers
 * WM_GETOBJECT for a control's client area with a NamedControl. That object wraps the system's
 * standard accessible object, answers its own name and description from the form, adds the
 * read-only state for read-only fields, and passes every other call to the standard object. The
 * accessibility functions are looked up once, on first use, from the system folder. When they are
 * missing, or making the object fails, 0 is returned and the system answers with its own unnamed
 * object.
 */
#include "ui/win32/accessible_control.h"

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "ui/win32/com_pointer.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

// The functions taken from the system's DLLs when a first object is asked for.
struct AccessibilityLibrary {
    using CreateStandard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using AllocateString = BSTR(WINAPI*)(const OLECHAR*);
    using InitializeCom = HRESULT(WINAPI*)(LPVOID, DWORD);

    // Each stays null when its DLL or its export cannot be found; loaded() needs all three, so a
    // partial load makes namedObject give up.
    CreateStandard createStandard = nullptr;
    ResultFromObject resultFromObject = nullptr;
    AllocateString allocateString = nullptr;

    bool loaded() const {
        return createStandard != nullptr && resultFromObject != nullptr &&
               allocateString != nullptr;
    }

    // A function-local static, so load() runs once, on the first call, and a failed load is never
    // retried.
    static const AccessibilityLibrary& get() {
        static const AccessibilityLibrary library = load();
        return library;
    }

  private:
    // Returns null when the DLL or the function is absent. The module is never freed, so the
    // returned pointer stays valid for the program's life.
    template <typename Function>
    static Function take(const wchar_t* dll, const char* name) {
        // The system folder only: a DLL of the same name beside the program is never loaded.
        HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr)
            return nullptr;
        // GetProcAddress gives a FARPROC; the detour through void* turns it into the typed
        // pointer.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

    static AccessibilityLibrary load() {
        AccessibilityLibrary library;
        // A client in another process gets the object through COM's marshalling, which on
        // Windows needs COM started on this thread, the windows' own (wine does without); it
        // stays for the program's life.
        if (auto initialize = take<InitializeCom>(L"ole32.dll", "CoInitializeEx"))
            initialize(nullptr, COINIT_APARTMENTTHREADED);
        library.createStandard = take<CreateStandard>(L"oleacc.dll", "CreateStdAccessibleObject");
        library.resultFromObject = take<ResultFromObject>(L"oleacc.dll", "LresultFromObject");
        library.allocateString = take<AllocateString>(L"oleaut32.dll", "SysAllocString");
        return library;
    }
};

// A VT_I4 child of CHILDID_SELF means the object itself; any other id names a child element, which
// the standard object answers for.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object for a field or a button, with the form's name and description.
class NamedControl final : public IAccessible, public IOleWindow {
  public:
    // Takes over the reference held by standard; the object starts with one reference of its own
    // (references_), which the creator owns.
    NamedControl(HWND field, ComPointer<IAccessible> standard, std::wstring name,
                 std::wstring description, bool readOnly)
        : field_(field),
          standard_(std::move(standard)),
          name_(std::move(name)),
          description_(std::move(description)),
          readOnly_(readOnly) {}
    NamedControl(const NamedControl&) = delete;
    NamedControl& operator=(const NamedControl&) = delete;

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        // IUnknown and IDispatch both answer with the IAccessible base, which derives from them,
        // so every query for IUnknown gives the same pointer, as COM's identity rule asks.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IOleWindow)) {
            *object = static_cast<IOleWindow*>(this);
        } else {
            // Anything the system's object offers beyond would answer without the form's
            // name; a client lists the children, if any, through this object.
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
        // The last Release frees the object, which also releases the standard object through
        // standard_.
        if (left == 0)
            delete this;
        return left;
    }

    // IOleWindow: which window the object shows.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (window == nullptr)
            return E_POINTER;
        *window = field_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrongArgument) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception,
                                 wrongArgument);
    }

    // What this object changes.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the object itself is renamed; a child keeps the standard name.
        if (!isSelf(child))
            return standard_->get_accName(child, name);
        return answer(name_, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!isSelf(child))
            return standard_->get_accDescription(child, description);
        return answer(description_, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The read-only flag is added to the state the standard object reports, only for the
        // object itself and only when that state is a VT_I4; a failing result passes through
        // untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && isSelf(child) && readOnly_ && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_READONLY;
        return result;
    }

    // The rest is the system's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

  private:
    ~NamedControl() = default;  // by Release only

    // Fills out with a new BSTR, which the client frees. An empty text answers S_FALSE with a null
    // string, telling the client there is none; a failed allocation answers E_OUTOFMEMORY.
    static HRESULT answer(const std::wstring& text, BSTR* out) {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (text.empty())
            return S_FALSE;  // none
        *out = AccessibilityLibrary::get().allocateString(text.c_str());
        return *out == nullptr ? E_OUTOFMEMORY : S_OK;
    }

    HWND field_;
    ComPointer<IAccessible> standard_;
    std::wstring name_;
    std::wstring description_;
    bool readOnly_;
    // Starts at one: the reference that ComPointer::adopt takes in namedObject.
    LONG references_ = 1;
};

// The system's object objectId of window, named name and described by description, as the
// result of WM_GETOBJECT; 0 when it cannot be made, and the system then answers with its own.
LRESULT namedObject(HWND window, LONG objectId, std::string_view name, std::string_view description,
                    bool readOnly, WPARAM flags) {
    const AccessibilityLibrary& library = AccessibilityLibrary::get();
    if (!library.loaded())
        return 0;
    ComPointer<IAccessible> standard;
    // A failing HRESULT and a success with no object both give up, so the system answers instead.
    if (FAILED(
            library.createStandard(window, objectId, __uuidof(IAccessible), standard.putVoid())) ||
        !standard)
        return 0;
    // A conversion that throws leaves the system's object to its owner, which gives it back.
    std::wstring wideName = toWide(name);
    std::wstring wideDescription = toWide(description);
    // new (std::nothrow) turns an allocation failure into null rather than an exception; adopt
    // keeps the initial reference without adding one and releases it when named leaves scope.
    const auto named = ComPointer<IAccessible>::adopt(new (std::nothrow) NamedControl(
        window, std::move(standard), std::move(wideName), std::move(wideDescription), readOnly));
    if (!named)
        return 0;
    // The result holds a reference of its own.
    const LRESULT result = library.resultFromObject(__uuidof(IAccessible), flags, named.get());
    // LresultFromObject returns a negative HRESULT on failure; the object is then freed with
    // named, and 0 lets the system answer.
    return result < 0 ? 0 : result;
}

LRESULT objectFor(HWND control, const forms::Control& shown, WPARAM flags) {
    return namedObject(control, OBJID_CLIENT, shown.accessibleName, shown.accessibleDescription,
                       shown.kind == forms::ControlKind::ReadOnlyField, flags);
}

// Tells this subclass apart from any other on the same window; a second SetWindowSubclass with the
// same procedure and id replaces the data rather than stacking a second subclass.
constexpr UINT_PTR kSubclassId = 0x41CC;

// noexcept because the system's message dispatch calls it and no exception may cross it; data is
// the address of the form's Control given to exposeToAssistiveTechnology.
LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                  DWORD_PTR data) noexcept {
    // WM_NCDESTROY is a window's last message: the subclass is removed then, and the message still
    // goes on to the default procedure below.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, controlProcedure, kSubclassId);
    } else if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
        try {
            // A zero result means no object was made, so the message falls through to the default
            // procedure.
            if (const LRESULT object =
                    objectFor(control, *reinterpret_cast<const forms::Control*>(data), w))
                return object;
        } catch (...) {
            // A text that could not be converted: the system's own object is still better than
            // none.
        }
    }
    return DefSubclassProc(control, message, w, l);
}

}  // namespace

// shown is kept by address as the subclass data and read on every WM_GETOBJECT until the window is
// destroyed, so it must outlive control.
void exposeToAssistiveTechnology(HWND control, const forms::Control& shown) {
    SetWindowSubclass(control, controlProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(&shown));
}

// The menu bar's object, named name, with no description and never read-only; a thrown conversion
// is caught here so that nothing leaves this noexcept function.
LRESULT menuBarObject(HWND window, std::string_view name, WPARAM flags) noexcept {
    try {
        return namedObject(window, OBJID_MENU, name, {}, false, flags);
    } catch (...) {
        return 0;  // the system's own object, unnamed, rather than none
    }
}

}  // namespace vrel::win32
