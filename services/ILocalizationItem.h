#pragma once

// An interface item whose text comes from the localisation table.
class ILocalizationItem {
public:
    virtual ~ILocalizationItem() = default;
    // Sets the item's text again from the current table.
    virtual void ChangeLocalization() = 0;

protected:
    ILocalizationItem() = default;
    ILocalizationItem(const ILocalizationItem&) = default;
    ILocalizationItem& operator=(const ILocalizationItem&) = default;
};
