#pragma once

// What an EquipmentTemplate row's `value` feeds, by its `type`.
enum class EquipmentType {
  machine = 1,             // coins a visit in the room pays
  selfServiceMachine = 2,  // coins per minute
  decorate = 3,            // coins the piece drops every 30 s
  cashierDesk = 4,         // rest reduction in percent for the monk of the slot
};
