#!/usr/bin/python3
"""The browser simulator clicked through in Debian's Chromium: a cash payment and an SMS
payment link to their receipts, a QR payment the bank declines (chosen in the side panel)
ending on "Failed", requests without the token or with a text body refused, and a closed tab
ending its event stream. A screenshot of each end screen is kept in the artifacts folder."""

import argparse
import json
import os
import subprocess
import sys
import time
import unittest
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGS = None
WAIT = 30  # seconds a step may take on a slow machine


class Simulator:
    """kassio-sim web on a free port, stopped with the test."""

    def __init__(self):
        self.process = subprocess.Popen([ARGS.sim, "web", "--port", "0", "--fixture", ARGS.fixture],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address.startswith("http://127.0.0.1:"):
            raise RuntimeError("no address from kassio-sim web: " + self.process.stderr.read())

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=WAIT)


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,1100"):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class BrowserRoads(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.simulator = Simulator()
        cls.browser = chromium()
        cls.browser.get(cls.simulator.address)
        cls.token = cls.browser.execute_script("return TOKEN;")

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.simulator.stop()

    # ---- helpers ----

    def until(self, condition, what):
        # The screen is drawn anew on every change, so an element looked up may be gone a moment later.
        return WebDriverWait(self.browser, WAIT, poll_frequency=0.1,
                             ignored_exceptions=(StaleElementReferenceException,)).until(lambda _: condition(), what)

    def top(self):
        return self.browser.find_element(By.ID, "phone").get_attribute("data-top")

    def wait_for_screen(self, name):
        self.until(lambda: self.top() == name, "the top screen to be " + name)

    def element(self, element_id):
        return self.until(lambda: self.browser.find_elements(By.ID, element_id) or None, element_id)[0]

    def click(self, element_id):
        # The screen is drawn anew on every change: look the element up until a click lands.
        for _ in range(20):
            try:
                self.element(element_id).click()
                return
            except Exception:  # replaced while clicking
                time.sleep(0.1)
        self.fail("cannot click " + element_id)

    def keys(self, text):
        ActionChains(self.browser).send_keys(text).perform()

    def field_text(self, element_id):
        return self.browser.execute_script(
            "const input = document.getElementById(arguments[0])?.querySelector('input');"
            "return input ? input.value : null;", element_id)

    def start(self):
        """A fresh run of the payments dashboard."""
        self.until(lambda: self.browser.find_elements(By.CSS_SELECTOR, "#factory option"), "the start choices")
        Select(self.browser.find_element(By.ID, "factory")).select_by_value("getNewViewControllerFlow")
        self.browser.find_element(By.ID, "startButton").click()
        self.until(lambda: "Started" in self.browser.find_element(By.ID, "status").text, "the run to start")
        self.wait_for_screen("PaymentDashboardVC")

    def pick_terminal_if_asked(self):
        time.sleep(0.3)
        if self.top() == "SelectTIDsVC":
            self.until(lambda: self.browser.find_elements(By.CSS_SELECTOR, "#tableView [data-row='0']"), "a terminal")
            self.browser.find_element(By.CSS_SELECTOR, "#tableView [data-row='0']").click()
            self.click("btnProceed")

    def amount_and_collect(self, amount, mobile=None):
        self.click("viewTop")
        self.wait_for_screen("PaymentVC")
        self.until(lambda: self.browser.find_elements(By.CSS_SELECTOR, "#txtTotalAmount input[data-focused]"),
                   "the amount field to take the keyboard")
        self.keys(amount)
        self.until(lambda: self.field_text("txtTotalAmount").replace(",", "") == "$" + amount, "the amount typed")
        if mobile:
            self.click("txtMobileNumber.textFIeld")
            self.until(lambda: self.browser.find_elements(
                By.CSS_SELECTOR, "[id='txtMobileNumber.textFIeld'] input[data-focused]"), "the number field")
            self.keys(mobile)
            self.until(lambda: self.field_text("txtMobileNumber.textFIeld") == mobile, "the number typed")
        self.click("btnCollectPayment")
        self.wait_for_screen("PaymentModesVC")

    def receipt(self, name):
        self.wait_for_screen("PaymentModesStatusVC")
        status = self.element("lblStatus").text
        os.makedirs(ARGS.artifacts, exist_ok=True)
        self.browser.save_screenshot(os.path.join(ARGS.artifacts, name + ".png"))
        return status

    # ---- roads ----

    def test_1_cash_payment(self):
        self.start()
        self.amount_and_collect("250")
        self.click("btnCash")
        self.pick_terminal_if_asked()
        self.wait_for_screen("CashAndSmsPayPopupVC")
        self.click("confirmBtn")
        self.assertEqual(self.receipt("cash-receipt"), "Success")
        self.assertIn("$ 250.00", self.element("amountLabel").text)
        # The receipt saved on the phone can be downloaded from the side panel.
        self.click("downloadButton")
        link = self.until(lambda: self.browser.find_elements(By.CSS_SELECTOR, "#files a"), "a saved image")[0]
        with urllib.request.urlopen(link.get_attribute("href"), timeout=WAIT) as download:
            self.assertEqual(download.read(8), b"\x89PNG\r\n\x1a\n")

    def test_2_sms_payment_link(self):
        self.start()
        self.amount_and_collect("499", mobile="9123456780")
        self.click("btnLinkPay")
        self.pick_terminal_if_asked()
        self.wait_for_screen("CashAndSmsPayPopupVC")
        self.click("confirmBtn")
        self.receipt("sms-receipt")
        self.assertEqual(self.element("paymentModeLabel").text, "SMS Pay")
        requests = self.browser.find_element(By.ID, "requests").text
        self.assertIn("LinkPay", requests)

    def test_3_declined_qr_chosen_in_the_side_panel(self):
        self.start()
        Select(self.browser.find_element(By.ID, "case")).select_by_value("QRPay")
        Select(self.browser.find_element(By.ID, "answer")).select_by_value("declined")
        self.browser.find_element(By.ID, "answerButton").click()
        self.until(lambda: "QRPay: declined" in self.browser.find_element(By.ID, "pending").text, "the choice")
        self.amount_and_collect("120")
        self.click("btnScanPay")
        self.pick_terminal_if_asked()
        self.assertEqual(self.receipt("declined-qr-receipt"), "Failed")

    def test_4_requests_without_the_token_change_nothing(self):
        self.start()
        before = self.browser.find_element(By.ID, "requests").text

        def post(headers, body):
            request = urllib.request.Request(self.simulator.address + "api/action", data=body.encode(),
                                             headers=headers, method="POST")
            try:
                return urllib.request.urlopen(request, timeout=WAIT).status
            except urllib.error.HTTPError as refused:
                return refused.code

        tap = json.dumps({"do": "tap", "target": "viewTop"})
        self.assertEqual(post({"Content-Type": "application/json"}, tap), 403)
        self.assertEqual(post({"Content-Type": "text/plain", "X-Kassio-Token": self.token}, tap), 415)
        self.assertEqual(post({"Content-Type": "application/json", "X-Kassio-Token": "0" * 32}, tap), 403)
        time.sleep(1)
        self.assertEqual(self.top(), "PaymentDashboardVC")
        self.assertEqual(self.browser.find_element(By.ID, "requests").text, before)

    def test_5_the_carousel_turns_by_itself(self):
        self.start()
        page = "return Array.from(document.querySelectorAll('#bannersCollectionView > [data-row]'))" \
               ".findIndex(row => row.style.left === '0px');"
        first = self.browser.execute_script(page)
        drawn = self.browser.execute_script("return screenEvents;")
        # No click: the five-second timer turns the page, and the event stream brings it.
        self.until(lambda: self.browser.execute_script(page) != first, "the next banner")
        self.assertGreater(self.browser.execute_script("return screenEvents;"), drawn)

    def test_6_a_closed_tab_ends_its_event_stream(self):
        def streams():
            with urllib.request.urlopen(self.simulator.address + "api/status?token=" + self.token,
                                        timeout=WAIT) as answer:
                return json.load(answer)["streams"]

        first = self.browser.current_window_handle
        self.until(lambda: streams() == 1, "one stream")
        self.browser.switch_to.new_window("tab")
        self.browser.get(self.simulator.address)
        self.until(lambda: streams() == 2, "a second stream")
        self.browser.close()
        self.browser.switch_to.window(first)
        self.until(lambda: streams() == 1, "the closed tab's stream to end")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--artifacts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
