/*
 * Gives the base component its shared behaviour: refusing assignment, sending a request through
 * its own cleared container to Notify, forwarding requests to OnNotify, and reading reals from the
 * interface file.
 */
#include "jointcomponent.h"

#include "mylib.h"

#include "common/ini.h"

#include <typeinfo>

void TJointComponent::Assign(const TJointComponent& source)
{
    // The class is polymorphic, so typeid names the dynamic (derived) kinds of both components in
    // the message.
    throw EAssignError(std::string("Cannot assign a ") + typeid(source).name() + " to a " +
                       typeid(*this).name());
}

TNtcContainer& TJointComponent::Request(const std::string& request)
{
    Container->Clear();
    Notify(request, this, Container.get());
    return *Container;
}

void TJointComponent::PassRequest(const std::string& request, TJointComponent* sender,
                                  TNtcContainer* data)
{
    if (request.empty() && data)
        return;
    if (OnNotify)
        OnNotify(request, sender, data);
}

double ReadIniFloat(const zub::IniFile& ini, const std::string& section, const std::string& key,
                    double fallback)
{
    // The fallback is turned into dot text so that a missing key goes through the same parse as a
    // stored value.
    std::string text = ini.readString(section, key, FloatToDotStr(fallback));
    const auto bang = text.find('!');
    if (bang != std::string::npos)
        text.erase(bang);
    return StrToFloatSafe(text);
}
