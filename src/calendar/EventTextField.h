#pragma once

/// The text fields of an event that a query can test before it builds the event.
enum class EventTextField { Title, Notes };
