// The public fill page in a real browser: the system's headless Chromium, driven by
// playwright-core, against the real vellora-devserver on a throwaway data file.
//
//   node fillpage.test.mjs            (VELLORA_DEVSERVER names the executable;
//                                      CHROMIUM overrides /usr/bin/chromium)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const devserverPath = process.env.VELLORA_DEVSERVER;
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
const email = 'tess@example.com';
const password = 'tess-secret';

const scratch = mkdtempSync(join(tmpdir(), 'vellora-browser-'));
let service;   // the devserver child process
let base;      // its base URL
let token;     // bearer token of the test account
let context;   // the browser

// Starts the devserver with one account and resolves with the base URL from its first line.
function startService() {
  return new Promise((resolve, reject) => {
    service = spawn(devserverPath, ['--port', '0', '--data', join(scratch, 'devserver.sqlite'),
      '--add-user', email, 'Tess Tester'], { stdio: ['pipe', 'pipe', 'inherit'] });
    service.on('error', reject);
    service.on('exit', (code) => reject(new Error(`vellora-devserver exited early (${code})`)));
    service.stdin.end(password + '\n');
    createInterface({ input: service.stdout }).once('line', (line) => resolve(line.trim()));
  });
}

async function api(method, path, body) {
  const reply = await fetch(base + path, {
    method,
    headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await reply.json();
  assert.ok(reply.ok, `${method} ${path}: ${reply.status} ${JSON.stringify(json)}`);
  return json;
}

const fields = [
  { id: 'name', type: 'short_text', label: 'Your name', required: true, options: [] },
  { id: 'story', type: 'long_text', label: 'Tell us more', required: false, options: [] },
  { id: 'colour', type: 'choice', label: 'Colour', required: false,
    options: ['Red', 'Green', 'Yes, please'] },
  { id: 'extras', type: 'checkbox', label: 'Extras', required: false,
    options: ['Tea', 'Coffee', 'Cake'] },
  { id: 'size', type: 'dropdown', label: 'Size', required: true, options: ['S', 'M', 'L'] },
  { id: 'count', type: 'number', label: 'How many?', required: false, options: [] },
  { id: 'mail', type: 'email', label: 'Your email', required: false, options: [] },
  { id: 'day', type: 'date', label: 'Which day?', required: false, options: [] },
  { id: 'stars', type: 'rating', label: 'Overall', required: false, options: [] },
];

// A published form of the test account; returns its id and fill link.
async function publishForm(title, description, questions) {
  const created = await api('POST', '/api/forms', { title });
  const saved = await api('PUT', `/api/forms/${created.id}`,
    { title, description, fields: questions, published: true });
  assert.ok(saved.token, 'a published form has a share token');
  return { id: created.id, link: `${base}/forms/fill.html?t=${saved.token}` };
}

before(async () => {
  assert.ok(devserverPath && existsSync(devserverPath),
    `VELLORA_DEVSERVER must name the built vellora-devserver (got "${devserverPath ?? ''}")`);
  assert.ok(existsSync(chromiumPath),
    `Chromium not found at ${chromiumPath}: run scripts/deps.sh (or set CHROMIUM)`);
  base = await startService();
  assert.match(base, /^http:\/\/127\.0\.0\.1:\d+$/);
  const login = await fetch(`${base}/api/auth/native-login`, {
    method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email, password }),
  });
  token = (await login.json()).token;
  assert.ok(token, 'signed in');

  context = await chromium.launchPersistentContext(join(scratch, 'profile'), {
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  context.setDefaultTimeout(15000);
});

after(async () => {
  if (context) await context.close();
  if (service && service.exitCode === null) {
    service.removeAllListeners('exit');
    const exited = new Promise((resolve) => service.once('exit', resolve));
    service.kill('SIGTERM');
    await exited;
  }
  rmSync(scratch, { recursive: true, force: true });
});

// A new page that fails the test on any script error or dialog.
async function openPage(url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
  page.on('dialog', (dialog) => { problems.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });
  page.on('console', (message) => {
    // Refused submissions are logged by the browser as failed loads; they are expected here.
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource'))
      problems.push(`console: ${message.text()}`);
  });
  await page.goto(url);
  return { page, problems };
}

test('a filled-in form is stored and can be read through the API', async () => {
  const form = await publishForm('Team lunch', 'Pick what you like.\nSecond line.', fields);
  const { page, problems } = await openPage(form.link);

  assert.equal(await page.textContent('#form-title'), 'Team lunch');
  assert.equal(await page.textContent('#form-description'), 'Pick what you like.\nSecond line.');
  assert.equal(await page.locator('.question').count(), fields.length);
  // Required marks on the two required questions only.
  assert.equal(await page.locator('[data-question-id="name"] .mark').count(), 1);
  assert.equal(await page.locator('[data-question-id="size"] .mark').count(), 1);
  assert.equal(await page.locator('.mark').count(), 2);

  await page.getByLabel('Your name').fill('Tess Tester');
  await page.getByLabel('Tell us more').fill('Line one\nLine two');
  await page.getByLabel('Yes, please').check();
  await page.getByLabel('Cake').check();
  await page.getByLabel('Tea').check();
  await page.getByLabel('Size').selectOption('M');
  await page.getByLabel('How many?').fill('3');
  await page.getByLabel('Your email').fill('tess@example.com');
  await page.getByLabel('Which day?').fill('2026-03-14');
  await page.locator('[data-question-id="stars"] label', { hasText: '4' }).click();
  await page.getByRole('button', { name: 'Submit' }).click();

  await page.locator('#thanks').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#fill-form').isVisible(), false);
  assert.deepEqual(problems, []);

  const { responses } = await api('GET', `/api/forms/${form.id}/responses`);
  assert.equal(responses.length, 1);
  assert.match(responses[0].at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
  assert.deepEqual(responses[0].answers, {
    name: 'Tess Tester',
    story: 'Line one\nLine two',
    colour: 'Yes, please',
    extras: 'Tea, Cake',
    size: 'M',
    count: 3,
    mail: 'tess@example.com',
    day: '2026-03-14',
    stars: 4,
  });
  await page.close();
});

test('a required question left empty shows the message next to it', async () => {
  const form = await publishForm('Sign-up sheet', '', fields);
  const { page, problems } = await openPage(form.link);

  await page.getByLabel('Size').selectOption('L');
  await page.getByRole('button', { name: 'Submit' }).click();

  const error = page.locator('[data-question-id="name"] .error');
  await error.waitFor({ state: 'visible' });
  assert.equal(await error.textContent(), '“Your name” is required.');
  assert.match(await page.locator('[data-question-id="name"]').getAttribute('class'), /invalid/);
  assert.equal(await page.locator('[data-question-id="size"] .error').textContent(), '');
  assert.equal(await page.locator('#thanks').isVisible(), false);

  // A wrong answer elsewhere moves the message to that question.
  await page.getByLabel('Your name').fill('Tess');
  await page.getByLabel('Your email').fill('not an address');
  await page.getByRole('button', { name: 'Submit' }).click();
  const mailError = page.locator('[data-question-id="mail"] .error');
  await mailError.waitFor({ state: 'visible' });
  assert.equal(await mailError.textContent(), '“Your email” needs an email address.');
  assert.equal(await error.textContent(), '');

  assert.deepEqual((await api('GET', `/api/forms/${form.id}/responses`)).responses, []);
  assert.deepEqual(problems, []);
  await page.close();
});

test('form text is shown as text, never as markup', async () => {
  const hostile = '</script><script>alert(1)</script><img src=x onerror=alert(2)>';
  const form = await publishForm(hostile, hostile, [
    { id: 'q', type: 'choice', label: hostile, required: false, options: [hostile] },
  ]);
  const { page, problems } = await openPage(form.link);

  assert.equal(await page.title(), hostile);
  assert.equal(await page.textContent('#form-title'), hostile);
  assert.equal(await page.textContent('#form-description'), hostile);
  assert.equal(await page.locator('img').count(), 0);
  await page.getByRole('radio', { name: hostile }).check();
  await page.getByRole('button', { name: 'Submit' }).click();
  await page.locator('#thanks').waitFor({ state: 'visible' });

  const { responses } = await api('GET', `/api/forms/${form.id}/responses`);
  assert.deepEqual(responses.map((r) => r.answers), [{ q: hostile }]);
  assert.deepEqual(problems, []);
  await page.close();
});

test('an unpublished form has no fill page', async () => {
  const form = await publishForm('Closed', '', fields);
  await api('PUT', `/api/forms/${form.id}`, { published: false });
  const page = await context.newPage();
  const reply = await page.goto(form.link);
  assert.equal(reply.status(), 404);
  assert.equal(await page.locator('#fill-form').count(), 0);
  await page.close();
});
