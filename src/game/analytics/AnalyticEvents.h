#pragma once
// The behaviour events that the start-up sends: a name and an ordered map of boxed values.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hive {

/// A boxed value of an event's data; `std::monostate` stands for null.
using AnalyticValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;

/// The value's default text form: "True"/"False" for flags, shortest decimal for numbers.
std::string AnalyticValueText(const AnalyticValue& value);

class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual const std::string& Name() const = 0;
    /// In the order the entries were added.
    virtual const std::vector<std::pair<std::string, AnalyticValue>>& Data() const = 0;
};

/// An event with a fixed name and data.
class AnalyticEvent : public IAnalyticEvent {
public:
    const std::string& Name() const override { return _name; }
    const std::vector<std::pair<std::string, AnalyticValue>>& Data() const override { return _data; }

protected:
    AnalyticEvent(std::string name, std::vector<std::pair<std::string, AnalyticValue>> data)
        : _name(std::move(name)), _data(std::move(data)) {}
    std::string _name;
    std::vector<std::pair<std::string, AnalyticValue>> _data;
};

class StartSession : public AnalyticEvent {
public:
    StartSession(int32_t sessionAmount, int64_t sessionId)
        : AnalyticEvent("start_session", {{"sessionAmount", sessionAmount}, {"sessionId", sessionId}}) {}
};

class FirstOpen : public AnalyticEvent {
public:
    explicit FirstOpen(int64_t firstOpenTimestamp)
        : AnalyticEvent("first_open", {{"first_open_time", firstOpenTimestamp}}) {}
};

class AppUpdate : public AnalyticEvent {
public:
    explicit AppUpdate(std::string version)
        : AnalyticEvent("app_update", {{"version", std::move(version)}}) {}
};

/// A copy of another event with entries added after its own.
class EnrichedEvent : public AnalyticEvent {
public:
    explicit EnrichedEvent(const IAnalyticEvent& decoratingEvent)
        : AnalyticEvent(decoratingEvent.Name(), decoratingEvent.Data()) {}
    /// Throws when the key is already present.
    void AddData(const std::string& key, AnalyticValue value);
};

/// An event of any name and data, for tests and later reports.
class CustomEvent : public AnalyticEvent {
public:
    CustomEvent(std::string name, std::vector<std::pair<std::string, AnalyticValue>> data)
        : AnalyticEvent(std::move(name), std::move(data)) {}
};

}  // namespace hive
