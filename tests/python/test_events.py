"""Events as a script hears them: Python callables subscribed to an object's events."""
import gc
import os
import subprocess
import sys
import weakref

import pytest

import deskclient

KEY_CHANGED = "OnSelectedItemKeyChanged"


def test_handlers_hear_each_key_change_in_subscription_order_until_unsubscribed(item_select):
    heard = []
    first = item_select.advise(KEY_CHANGED, lambda key: heard.append(("first", key)))
    item_select.advise(KEY_CHANGED.lower(), lambda key: heard.append(("second", key)))  # names ignore case
    item_select.SelectedItemKey = "/srv/a.qop"  # the file modes tell a key set by code twice
    item_select.SelectedItemKey = "/srv/a.qop"  # the same key: nothing
    first.unadvise()
    item_select.txtSelectedItemText = "/srv/b.qop"
    assert heard == [("first", "/srv/a.qop"), ("second", "/srv/a.qop"), ("first", "/srv/a.qop"),
                     ("second", "/srv/a.qop"), ("second", "/srv/b.qop")]


def test_a_failing_handler_is_reported_as_the_control_reports_it_and_the_next_one_still_hears(item_select, site):
    heard = []

    def failing(key):
        raise ValueError("no package at " + key)

    item_select.advise(KEY_CHANGED, failing)
    item_select.advise(KEY_CHANGED, heard.append)
    item_select.txtSelectedItemText = "/srv/c.qop"
    assert heard == ["/srv/c.qop"]
    [(message, details)] = site.error_dialogs
    assert "Error: \t\t\tValueError: no package at /srv/c.qop\r\n" in details
    assert details.endswith("Source: \t\t\tctlItemSelect::OnSelectedItemKeyChanged")
    assert item_select.SelectedItemKey == "/srv/c.qop"


@pytest.mark.parametrize(
    "returned, cancelled",
    [
        (None, False),
        ((None, True), True),
        ((None, None), False),  # None leaves an argument as it is
        (("other text", False), False),
    ],
)
def test_what_a_handler_returns_is_written_to_the_by_reference_arguments(bell, returned, cancelled):
    seen = []
    bell.advise("Ringing", lambda text, cancel: returned)
    bell.advise("Ringing", lambda text, cancel: seen.append((text, cancel)))
    assert bell.Ring("ding") is cancelled
    assert seen[0][1] is cancelled  # the next handler sees the new value
    assert bell.Failures == ""


class Raised(Exception):
    pass


def _raise(exception):
    raise exception


@pytest.mark.parametrize(
    "handler, failure",
    [
        (lambda text, cancel: _raise(Raised("it broke")), "51|deskclient|Raised: it broke"),
        (lambda text, cancel: deskclient.create("Nowhere.Thing"), "429|Registry|"),
        (lambda text, cancel: _raise(deskclient.Error("ignored")), "51|deskclient|Error: ignored"),
        (lambda: None, "51|deskclient|TypeError: "),
        (lambda text, cancel: (1, 2, 3), "450|deskclient|Wrong number of arguments or invalid property assignment: "
                                             "the handler of Ringing returned 3 values for 2 arguments"),
        (lambda text, cancel: (None, [True]), "13|deskclient|"),
    ],
)
def test_a_failing_handler_reaches_the_source_as_an_error_and_the_next_handler_runs(bell, handler, failure):
    seen = []
    bell.advise("Ringing", handler)
    bell.advise("Ringing", lambda text, cancel: seen.append(text))
    assert bell.Ring("ding") is False
    assert seen == ["ding"]
    assert bell.Failures.startswith(failure)
    assert bell.Failures.count("\n") == 1


class Handler:
    def __init__(self):
        self.heard = []

    def __call__(self, text, cancel):
        self.heard.append(text)


def test_a_handler_lives_while_subscribed_and_goes_when_unsubscribed(bell):
    handler = Handler()
    alive = weakref.ref(handler)
    with bell.advise("Ringing", handler) as subscription:
        del handler
        gc.collect()
        bell.Ring("inside")
        assert alive().heard == ["inside"]
    gc.collect()
    assert alive() is None
    assert not subscription.active
    subscription.unadvise()  # again: nothing
    bell.Ring("after")


def test_a_handler_goes_with_the_object_it_was_subscribed_to():
    source = deskclient.create("TestDoubles.Bell")
    handler = Handler()
    alive = weakref.ref(handler)
    source.advise("Ringing", handler)
    del handler, source
    gc.collect()
    assert alive() is None


def test_a_handler_may_unsubscribe_itself_while_it_is_called(bell):
    heard = []

    def once(text, cancel):
        heard.append(text)
        subscription.unadvise()

    subscription = bell.advise("Ringing", once)
    bell.Ring("first")
    bell.Ring("second")
    assert heard == ["first"]


def test_a_handler_for_another_event_is_not_called(bell):
    heard = []
    bell.advise("Rang", heard.append)
    bell.Ring("ding")
    assert heard == []
    assert bell.Failures == ""


@pytest.mark.parametrize(
    "subscribe, error",
    [
        (lambda site, bell: site.display().advise("Ringing", print), (deskclient.Error, 438)),
        (lambda site, bell: bell.advise("Ringing", "not callable"), (TypeError, None)),
    ],
)
def test_a_subscription_that_cannot_be_made_is_refused(site, bell, subscribe, error):
    kind, number = error
    with pytest.raises(kind) as raised:
        subscribe(site, bell)
    if number is not None:
        assert raised.value.number == number


@pytest.mark.parametrize(
    "handler",
    [
        "print",
        "lambda key: print(control.SelectedItemKey)",  # refers to the control: a cycle through C++
    ],
)
def test_a_script_that_ends_with_handlers_subscribed_exits_cleanly(handler):
    script = "\n".join([
        "import deskclient",
        "control = deskclient.create('Panelkit.ctlItemSelect')",
        f"control.advise('{KEY_CHANGED}', {handler})",
        "control.txtSelectedItemText = '/srv/a.qop'",
    ])
    ended = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=os.environ)
    assert (ended.returncode, ended.stdout, ended.stderr) == (0, "/srv/a.qop\n", "")
