// The base of every part of a joint (the joint itself, members, notch, plates, cleats,
// haunch, bolt groups, materials) and the requests by which a nested part asks its
// owners for what only the joint or the application knows.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace zub { class IniFile; }

class TJointData;
class TCheckData;
class TJointComponent;

/// The answer box of a request.
struct TNtcContainer {
    TJointData* Joint = nullptr;  //!< filled by "NtcGetJoint"
    int Value = 0;                //!< filled by "NtcGetCod_Cfg", "NtcGetCalcMod", "NtcGetDesignCode"

    void Clear()
    {
        Joint = nullptr;
        Value = 0;
    }
};

/// Requests (case-sensitive).
inline constexpr const char* NtcGetJoint = "NtcGetJoint";
inline constexpr const char* NtcGetCod_Cfg = "NtcGetCod_Cfg";
inline constexpr const char* NtcGetCalcMod = "NtcGetCalcMod";
inline constexpr const char* NtcGetDesignCode = "NtcGetDesignCode";

/// Event with its sender: OnChange, OnRefresh, OnRedraw. Named apart from the edit
/// controls' event so that a window may use both.
using TComponentEvent = std::function<void(TJointComponent* sender)>;
/// Where a component passes requests that it does not answer itself.
using TNotifyRequestEvent =
    std::function<void(const std::string& request, TJointComponent* sender, TNtcContainer* data)>;

/// Raised when a component is assigned from a component of another kind.
class EAssignError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TJointComponent {
public:
    TJointComponent() : Container(std::make_unique<TNtcContainer>()) {}
    virtual ~TJointComponent() = default;
    TJointComponent(const TJointComponent&) = delete;
    TJointComponent& operator=(const TJointComponent&) = delete;

    /// Copies a component of the same kind into this one; the base refuses every source.
    virtual void Assign(const TJointComponent& source);

    /// Reads the component from its section of the simple interface file.
    virtual bool ReadInterface(const zub::IniFile& ini, const std::string& section) = 0;
    /// Appends the component's input checks; true when the whole collector holds no
    /// error and no warning.
    virtual bool Check(TCheckData& data) = 0;
    /// Answers a named request or passes it on.
    virtual void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) = 0;

    /// Sends a request about this component: the container's answer from any earlier
    /// request is cleared first, so a request that nobody answers gives a null joint
    /// and 0, never a stale answer.
    TNtcContainer& Request(const std::string& request);

    /// The answer box of this component's requests (owned).
    TNtcContainer& GetContainer() { return *Container; }

    TNotifyRequestEvent OnNotify;
    TComponentEvent OnChange;
    TComponentEvent OnRefresh;
    TComponentEvent OnRedraw;

protected:
    /// Passes a request to OnNotify when assigned, except an empty request with a
    /// container (the behaviour of every component but the joint and the material).
    void PassRequest(const std::string& request, TJointComponent* sender, TNtcContainer* data);

    void FireChange() { if (OnChange) OnChange(this); }
    void FireRefresh() { if (OnRefresh) OnRefresh(this); }
    void FireRedraw() { if (OnRedraw) OnRedraw(this); }

    std::unique_ptr<TNtcContainer> Container;
};

/// Stores `value` in `field` when it differs from what the field holds; true when it
/// did, so that a setter fires its events only for a change.
template <typename T>
bool StoreChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

/// A real of the simple interface file: the text before the first "!" read with "," or
/// "." as decimal separator; a missing key gives `fallback`, an empty, "-" or malformed
/// text gives 0.
double ReadIniFloat(const zub::IniFile& ini, const std::string& section, const std::string& key,
                    double fallback);
