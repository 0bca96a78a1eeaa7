#pragma once
// The three attributes and the quality name of a monk, as the roster row and the detail
// show them under `AttList`.
namespace engine {
class GameObject;
}
class MonkData;

void ShowMonkAttributes(engine::GameObject& attList, const MonkData& monk);
