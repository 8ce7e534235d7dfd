#pragma once

class QWidget;
struct SubmissionTimeline;

// The responses per hour, day or week as a Qt Charts area chart ("Responses over time"), with the
// busiest bucket and the undated count in its tooltip and on a line under it.
QWidget* createTimelineView(const SubmissionTimeline& timeline, QWidget* parent);
