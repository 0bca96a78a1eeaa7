#pragma once
// The interface components under the names template files use: "RectTransform",
// "Canvas", "CanvasScaler", "Text", "Image", "RawImage", "Button", "Toggle",
// "ToggleGroup", "Slider", "Scrollbar", "ScrollRect", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter", "Mask", "EventSystem",
// "InterfaceCamera", "WorldText".
namespace engine {

void RegisterUiTypes();

}  // namespace engine
