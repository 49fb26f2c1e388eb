#pragma once

// The dynamic properties that the application style (AppStyle) draws a widget by; the kit's builders set them.
namespace corvantile::kit {

// What the widget is to the style: "primary", "outlined", "text", "field", "header", "footer", "progress".
inline constexpr char kKindProperty[] = "kind";
// Colours of a button or a field: its fill (and while disabled), its border (and while disabled).
inline constexpr char kFillProperty[] = "fill";
inline constexpr char kDisabledFillProperty[] = "disabledFill";
inline constexpr char kBorderProperty[] = "border";
inline constexpr char kDisabledBorderProperty[] = "disabledBorder";
// In pixels.
inline constexpr char kBorderWidthProperty[] = "borderWidth";
inline constexpr char kCornerRadiusProperty[] = "cornerRadius";
// A button's room around its text (QSize).
inline constexpr char kPaddingProperty[] = "padding";
// The width of a text button's line under its text.
inline constexpr char kUnderlineProperty[] = "underline";
// A frame's room inside its painted look, in pixels.
inline constexpr char kFieldRoomProperty[] = "fieldRoom";
// Puts a button's icon after its text.
inline constexpr char kIconAfterTextProperty[] = "iconAfterText";
// Leaves a tool button's menu arrow out.
inline constexpr char kNoMenuArrowProperty[] = "noMenuArrow";
// A progress bar's share colour (its track is its fill), and where a busy bar's running share is, from 0 to 1.
inline constexpr char kChunkProperty[] = "chunk";
inline constexpr char kBusyStepProperty[] = "busyStep";

} // namespace corvantile::kit
